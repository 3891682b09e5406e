#pragma once

#include <string>

#include "platform/core/Unicode.h"
#include "platform/native/DesignedFile.h"

namespace purr::game {

struct Kcard;

/// A designed form on the native layer, over a dimmed screen. Open one with `make<...>(...)`: it loads its
/// file, shows itself, and ends with the game screen at the latest.
class DlgFlashUserInput : public Container {
 public:
  /// Gets the form, already closed, once valid fields were submitted.
  using Submit = std::function<void(const DlgFlashUserInput& form)>;

  DlgFlashUserInput(const Kcard& kcard, Lifetime owner, Submit callback, const std::string& filename);

  /// In lower case.
  [[nodiscard]] std::string getStUser() const { return toLowerCase(_textUser->text()); }
  /// As typed.
  [[nodiscard]] std::string getStPass() const { return _textPass->text(); }
  /// Ends the form without calling back.
  void close() { dispose(); }

 protected:
  /// Wires the loaded file's parts. Throws when one is missing.
  virtual void setupSwf();
  /// Whether the fields may be submitted; if not, it tells the player why.
  [[nodiscard]] virtual bool fValid() const;
  using Container::add;
  /// Shows the form.
  virtual void add() { showBelowTop(0); }
  /// Shows the form `dyFurther` lower than the login form stands, shrunk so that it still ends on the stage.
  void showBelowTop(double dyFurther);

  [[nodiscard]] DesignedFile& form() const { return _form; }
  [[nodiscard]] TextInput& textUser() const { return *_textUser; }
  /// Shows `message` unless the check has passed, and gives its outcome back.
  [[nodiscard]] static bool check(bool fPassed, const std::string& message);

 private:
  void onCreate() final;
  void onLoaded();
  void giveUp();
  void submit();

  std::string _url;
  Submit _callback;
  DesignedFile& _form;
  Weak<DisplayObject> _dimming;
  Ref<TextInput> _textUser;
  Ref<TextInput> _textPass;
};

}  // namespace purr::game
