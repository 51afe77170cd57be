/*
 * Adds a helper beside a text input that restyles the input and its box on each update.
 */
#include "screens/user/FormField.h"

#include "screens/utils/Elements.h"
#include "system/ui/XImage.h"
#include "system/ui/XTextInput.h"

namespace tobrik {
namespace {

constexpr double PLACEHOLDER_ALPHA = 0.6;
constexpr double MIN_TEXT_SIZE = 36; // UI units
constexpr double TEXT_SIZE_STEP = 2;

} // namespace

XTextInput& FormField::attach(XDisplayObject& screen, std::string_view name) {
    auto& input = requireElement<XTextInput>(screen, name);
    // As a sibling of the input, the field finds the box as its own parent().
    input.parent()->addChild(make<FormField>(input));
    return input;
}

FormField::FormField(XTextInput& input) : mInput(&input), mFullTextSize(input.textSize()) {
    setClickable(false);
}

void FormField::update(double delta) {
    XDisplayObject::update(delta);
    const bool isEdited = mInput->isInputMode();
    if (auto* box = dynamic_cast<XImage*>(parent())) {
        box->setImage(isEdited ? "field" : mInput->hasFocus() ? "slot_focused" : "slot");
    }
    mInput->setAlpha(mInput->text().empty() ? PLACEHOLDER_ALPHA : 1);
    // True only in the first update after editing ends; the exchange stands first so that it runs
    // each time.
    if (std::exchange(mWasEdited, isEdited) && !isEdited) {
        shrinkToFit();
    }
}

void FormField::shrinkToFit() {
    // Starts again from the full size, so that a shortened text can grow back. From 40 it tries 38
    // and 36, and then stops even if the text still wraps.
    mInput->setTextSize(mFullTextSize);
    while (mInput->getLines().size() > 1 && mInput->textSize() > MIN_TEXT_SIZE) {
        mInput->setTextSize(mInput->textSize() - TEXT_SIZE_STEP);
    }
}

} // namespace tobrik
