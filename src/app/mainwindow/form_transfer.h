#pragma once

#include "design/design_transfer.h"
#include "main_window_widgets.h"

namespace dentelo {

// The sixteen entry fields and the display group as the design's first place: the transfer buffer
// is copied to and from them in the buffer's order.
class FormTransfer final : public DesignForm {
public:
    explicit FormTransfer(const MainWindowWidgets& widgets) : m_widgets(widgets) {}

    void BufferToForm(const DesignState& state) override;
    void FormToBuffer(DesignState& state) override;

private:
    const MainWindowWidgets& m_widgets;
};

} // namespace dentelo
