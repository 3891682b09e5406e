#pragma once

#include "game/data/AnswerClass.h"
#include "game/messaging/SreqJSON.h"
#include "platform/core/Context.h"

namespace purr::game {

/// A request with that `Envelope` of keys, which the server answers with an `Answer`.
template <class Answer, class Envelope = SreqJSON>
class Sreq : public Envelope {
 public:
  using OnAnswer = std::function<void(const Answer&)>;

  /// The answer reaches the models, and then `callback` if its owner still lives. A failure is shown to the
  /// player and never calls back; `onFailure`, which few need, hears of it just before the logout.
  void send(const Lifetime& owner, OnAnswer callback, OnFailure onFailure = {}) const {
    this->post(appOwner(), handler(owner, std::move(callback), std::move(onFailure)));
  }

  /// Like `send`, but once `chain` has ended the answer does not even reach the models.
  void sendInChain(const Lifetime& chain, OnAnswer callback) const {
    this->post(chain, handler(chain, std::move(callback), {}));
  }

 protected:
  template <class... Args>
  explicit Sreq(AnswerClass<Answer> classSretval, Args&&... envelope)
      : Envelope(std::forward<Args>(envelope)...), _classSretval(std::move(classSretval)) {}

  template <class Handler = CallbackDefault>
  [[nodiscard]] std::shared_ptr<const Handler> handler(const Lifetime& owner, OnAnswer callback,
                                                       OnFailure onFailure) const {
    return std::make_shared<const Handler>(
        Answer::fUsable,
        [owner, callback = std::move(callback), build = _classSretval,
         sent = this->body()](const Json& reply) {
          const auto answer = build(reply, sent);
          if (callback && owner.alive()) callback(*answer);
        },
        [owner, onFailure = std::move(onFailure)](Failure failure) {
          if (onFailure && owner.alive()) onFailure(failure);
        });
  }

 private:
  AnswerClass<Answer> _classSretval;
};

}  // namespace purr::game
