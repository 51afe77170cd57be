#pragma once

#include "system/ui/XDisplayObject.h"

#include <string_view>

namespace tobrik {

class XTextInput;

/// Looks after a text input and the box around it (the template "tField"). The box shows whether the input has the
/// key focus or is being edited, a placeholder is dimmed, and a long text shrinks to fit. It draws nothing itself.
class FormField final : public XDisplayObject {
public:
    /// Returns the screen's input of that name.
    static XTextInput& attach(XDisplayObject& screen, std::string_view name);

    explicit FormField(XTextInput& input);

    void update(double delta) override;

private:
    void shrinkToFit();

    const Weak<XTextInput> mInput;
    const double mFullTextSize;
    bool mWasEdited = false;
};

} // namespace tobrik
