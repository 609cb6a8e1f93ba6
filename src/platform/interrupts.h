// Ctrl-C as the program sees it. It ends the program at once, the terminal given back;
// where ending at once would leave work half done (a set editor writes its play file only
// when it is left), the program holds interrupts for a while: Ctrl-C then ends the wait
// for input with Interrupted, and the program leaves in good order before it ends.
#pragma once
#include <stdexcept>

namespace platform {

// Thrown from a wait for input when Ctrl-C came while interrupts were held.
class Interrupted : public std::runtime_error {
public:
    Interrupted() : std::runtime_error("interrupted") {}
};

class Interrupts {
public:
    virtual ~Interrupts() = default;
    virtual void hold(bool held) = 0;
};

// Holds interrupts for its lifetime; nothing when there is no Interrupts service (a
// machine without a terminal never sees Ctrl-C).
class HeldInterrupts {
public:
    explicit HeldInterrupts(Interrupts* interrupts) : interrupts_(interrupts) {
        if (interrupts_ != nullptr) interrupts_->hold(true);
    }
    ~HeldInterrupts() {
        if (interrupts_ != nullptr) interrupts_->hold(false);
    }
    HeldInterrupts(const HeldInterrupts&) = delete;
    HeldInterrupts& operator=(const HeldInterrupts&) = delete;

private:
    Interrupts* interrupts_;
};

}  // namespace platform
