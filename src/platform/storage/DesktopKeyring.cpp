#include "platform/storage/DesktopKeyring.h"

#include <libsecret/secret.h>

#include <filesystem>
#include <future>
#include <stdexcept>
#include <thread>
#include <utility>

#include "platform/core/Handle.h"

namespace purr {

namespace {

/// A write has the files to fall back on. A read has nothing, so it is worth a longer wait.
constexpr Seconds kWritePatience = 250ms;
constexpr Seconds kReadPatience = 2s;

/// Asked first because GLib, finding no bus, would launch one.
bool hasSessionBus() {
  const char* runtime = g_getenv("XDG_RUNTIME_DIR");
  std::error_code ignored;
  return g_getenv("DBUS_SESSION_BUS_ADDRESS") ||
         (runtime && std::filesystem::exists(std::filesystem::path(runtime) / "bus", ignored));
}

void freeObjects(GList* list) {
  g_list_free_full(list, g_object_unref);
}

}  // namespace

/// A connection to the service, for one item, which may lie in any of its collections. Every call blocks,
/// and throws on failure.
class DesktopKeyring::Session {
 public:
  Session(const std::string& scope, const std::string& item, GCancellable* cancel)
      : _cancel(cancel),
        _label("Purrvana: " + item),
        _attributes(g_hash_table_new_full(g_str_hash, g_str_equal, g_free, g_free)) {
    g_hash_table_insert(_attributes.get(), g_strdup("purrvana-scope"), g_strdup(scope.c_str()));
    g_hash_table_insert(_attributes.get(), g_strdup("purrvana-item"), g_strdup(item.c_str()));
    _service.reset(call(secret_service_open_sync, SECRET_TYPE_SERVICE, nullptr, SECRET_SERVICE_OPEN_SESSION));
  }

  std::optional<std::string> read() {
    // A locked collection still tells which items it holds, without their secrets.
    const Items items = search(SECRET_SEARCH_LOAD_SECRETS);
    if (!items) return std::nullopt;
    std::optional<std::string> secret;
    const bool fLocked = forEachUnlocked(items, [&secret](SecretItem* item) {
      const Value value(secret_item_get_secret(item));
      const char* text = value ? secret_value_get_text(value.get()) : nullptr;
      if (text && !secret) secret = text;
    });
    if (secret) return secret;
    if (fLocked) throw KeyringLocked("the keyring is locked");
    throw std::runtime_error("the item is locked");
  }

  void store(const std::string& secret) {
    const Value value(secret_value_new(secret.c_str(), -1, "text/plain"));
    // Where the item is already, so that no older copy of it outlives the change.
    const Items items = search(SECRET_SEARCH_NONE);
    // A copy left in a locked collection would come back with its old secret once it is unlocked.
    if (forEachUnlocked(items,
                        [&](SecretItem* item) { call(secret_item_set_secret_sync, item, value.get()); }))
      throw KeyringLocked("a copy of it is in a locked keyring");
    if (items) return;

    const Object<SecretCollection> collection(call(secret_collection_for_alias_sync, _service.get(),
                                                   SECRET_COLLECTION_DEFAULT, SECRET_COLLECTION_NONE));
    if (!collection) throw std::runtime_error("there is no default keyring");
    if (secret_collection_get_locked(collection.get())) throw KeyringLocked("the keyring is locked");
    const Object<SecretItem> stored(call(secret_item_create_sync, collection.get(), nullptr,
                                         _attributes.get(), _label.c_str(), value.get(),
                                         SECRET_ITEM_CREATE_REPLACE));
  }

  void remove() {
    const Items items = search(SECRET_SEARCH_NONE);
    // Else the copy in a locked collection would come back once it is unlocked.
    if (forEachUnlocked(items, [&](SecretItem* item) { call(secret_item_delete_sync, item); }))
      throw KeyringLocked("a copy of it is in a locked keyring");
  }

 private:
  template <class T>
  using Object = Handle<T, g_object_unref>;
  using Items = Handle<GList, freeObjects>;
  using Value = Handle<SecretValue, secret_value_unref>;

  /// Calls a function whose last two parameters are the cancellable and the error.
  template <class Result, class... Parameters, class... Args>
  Result call(Result (*function)(Parameters...), Args... args) {
    GError* error = nullptr;
    Result result = function(args..., _cancel, &error);
    if (const Handle<GError, g_error_free> owned{error}) throw std::runtime_error(owned->message);
    return result;
  }

  /// Every item of this one in every collection, as the service's own search finds them.
  Items search(SecretSearchFlags flags) {
    const auto all = static_cast<SecretSearchFlags>(SECRET_SEARCH_ALL | flags);
    return Items(call(secret_service_search_sync, _service.get(), nullptr, _attributes.get(), all));
  }

  /// Whether any of the items is locked, and so left out.
  template <class Action>
  static bool forEachUnlocked(const Items& items, Action action) {
    bool fLocked = false;
    for (const GList* each = items.get(); each; each = each->next) {
      auto* item = static_cast<SecretItem*>(each->data);
      if (secret_item_get_locked(item)) {
        fLocked = true;
      } else {
        action(item);
      }
    }
    return fLocked;
  }

  GCancellable* _cancel;
  std::string _label;
  Handle<GHashTable, g_hash_table_unref> _attributes;
  Object<SecretService> _service;
};

std::optional<std::string> DesktopKeyring::read(const std::string& item) {
  return run(item, kReadPatience, [](Session& session) { return session.read(); });
}

void DesktopKeyring::write(const std::string& item, const std::optional<std::string>& secret) {
  run(item, kWritePatience, [secret](Session& session) {
    secret ? session.store(*secret) : session.remove();
    return std::nullopt;
  });
}

std::optional<std::string> DesktopKeyring::run(const std::string& item, Seconds patience, Errand errand) {
  if (!hasSessionBus()) throw std::runtime_error("there is no desktop session");
  if (_failed) throw std::runtime_error("it has failed before");

  const std::shared_ptr<GCancellable> cancel(g_cancellable_new(), g_object_unref);
  std::packaged_task task([scope = _scope, item, cancel, errand = std::move(errand)] {
    Session session(scope, item, cancel.get());
    return errand(session);
  });
  auto answer = task.get_future();
  // Detached, and holding all it needs: not every step of a call to the bus can be cancelled.
  std::thread(std::move(task)).detach();
  if (answer.wait_for(patience) != std::future_status::ready) {
    g_cancellable_cancel(cancel.get());
    _failed = true;
    throw std::runtime_error("it does not answer");
  }
  try {
    return answer.get();
  } catch (const KeyringLocked&) {
    // A locked keyring answers at once, so it is worth asking about every item.
    throw;
  } catch (const std::exception&) {
    _failed = true;
    throw;
  }
}

}  // namespace purr
