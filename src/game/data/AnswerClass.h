#pragma once

#include <functional>
#include <memory>

#include "platform/core/Json.h"

namespace purr::game {

/// Builds an answer, which applies itself to the models, from the reply and the body that was sent.
template <class Answer>
using AnswerClass = std::function<std::shared_ptr<Answer>(const Json& reply, const Json& sent)>;

/// Serves as the `AnswerClass` of `Answer` or of any of its bases.
template <class Answer>
std::shared_ptr<Answer> buildAnswer(const Json& reply, const Json& sent) {
  return std::make_shared<Answer>(reply, sent);
}

}  // namespace purr::game
