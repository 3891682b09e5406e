// Usage: keyring-copy COLLECTION SCOPE ITEM SECRET   Puts a copy of one of the game's keyring items into the
// collection of that object path, as another program or an older copy of the game may have left one. The
// service's own calls would need a session of their caller's, which a shell's one call at a time cannot keep.
#include <libsecret/secret.h>

#include <cstdio>

int main(int argc, char** argv) {
  if (argc != 5) {
    std::fputs("Usage: keyring-copy COLLECTION SCOPE ITEM SECRET\n", stderr);
    return 2;
  }
  SecretSchema schema{};
  schema.name = "purrvana";
  schema.flags = SECRET_SCHEMA_DONT_MATCH_NAME;
  schema.attributes[0] = {"purrvana-scope", SECRET_SCHEMA_ATTRIBUTE_STRING};
  schema.attributes[1] = {"purrvana-item", SECRET_SCHEMA_ATTRIBUTE_STRING};
  GError* error = nullptr;
  secret_password_store_sync(&schema, argv[1], "Purrvana: a copy", argv[4], nullptr, &error, "purrvana-scope",
                             argv[2], "purrvana-item", argv[3], nullptr);
  if (!error) return 0;
  std::fprintf(stderr, "keyring-copy: %s\n", error->message);
  g_error_free(error);
  return 1;
}
