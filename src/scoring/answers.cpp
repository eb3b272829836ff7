/*
 * Reads each answer once, as a category and as a number, so that scoring need not return to the
 * dictionary. An absent answer leaves both at 0.
 */
#include "scoring/answers.hpp"

#include "common/is_valid_code.hpp"
#include "platform/number_text.hpp"

namespace surveyscore {

Answers::Answers(const Questionnaire& form, const Dictionary& responses) : mForm(form) {
  for (std::size_t item = 0; item < form.size(); ++item) {
    const Variant* answer = responses.Find(form[item].key);
    if (answer == nullptr) continue;
    // The category must be stored first, because `is_valid` and `category` read it below.
    mCategories[item] = category_of(form[item].recode.size(), *answer);
    const bool plainDigit = answer->is_text() && is_valid(item);  // Spares parsing it.
    mNumbers[item] = plainDigit ? category(item) : read_number(*answer).value_or(0);
  }
}

std::size_t Answers::count_valid(Scale scale) const {
  std::size_t count = 0;
  for (const std::size_t item : mForm.items_of(scale)) count += is_valid(item) ? 1 : 0;
  return count;
}

}  // namespace surveyscore
