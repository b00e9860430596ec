#pragma once
// The message layer of the running program: standard Qt message boxes.

#include "platform/Messages.h"

namespace veltrik {

class TQtMessageUi : public IMessageUi {
public:
    int Show(const TMessageRequest& request) override;
    bool InputQuery(const std::string& caption, const std::string& prompt, std::string& value) override;
    void Beep() override;
};

}  // namespace veltrik
