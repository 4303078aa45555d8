#pragma once

#include <deque>
#include <string>
#include <vector>

namespace vorn {

enum class MessageIcon { None, Error, Warning, Information, Stop };
enum class MessageButtons { Ok, OkCancel, YesNo, YesNoCancel };
enum class MessageAnswer { Ok, Cancel, Yes, No };

// Every message box of the program goes through this one interface: the GUI shows a real box,
// the command-line tool prints, and tests script the answers.
class MessageService {
public:
    virtual ~MessageService() = default;
    virtual MessageAnswer Show(const std::string& text, const std::string& caption,
                               MessageIcon icon, MessageButtons buttons) = 0;
};

// Records every message and answers from a queue (OK when the queue is empty).
class ScriptedMessages : public MessageService {
public:
    struct Shown {
        std::string text;
        std::string caption;
        MessageIcon icon;
        MessageButtons buttons;
    };

    void Answer(MessageAnswer answer) { answers_.push_back(answer); }
    const std::vector<Shown>& History() const { return shown_; }

    MessageAnswer Show(const std::string& text, const std::string& caption, MessageIcon icon,
                       MessageButtons buttons) override {
        shown_.push_back({text, caption, icon, buttons});
        if (answers_.empty()) return MessageAnswer::Ok;
        const auto answer = answers_.front();
        answers_.pop_front();
        return answer;
    }

private:
    std::deque<MessageAnswer> answers_;
    std::vector<Shown> shown_;
};

}  // namespace vorn
