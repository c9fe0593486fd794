#pragma once

#include <QtGlobal>

#include <vector>

namespace holdem {

/// Base of the few things a process has one of: the clock, the random source, the settings and the like.
///
/// Whoever sets the program up (`main()`, or a test) makes each service and so decides what it is; all other code
/// reaches it through `current()`. A service made while another of its kind lives stands in for it until it ends.
template <class Kind>
class Service {
public:
    Q_DISABLE_COPY_MOVE(Service)

    static Kind& current()
    {
        if (living().empty())
            qFatal("A service was used before it was set up: %s", Q_FUNC_INFO);
        return static_cast<Kind&>(*living().back());
    }

    static bool exists() { return !living().empty(); }

protected:
    Service() { living().push_back(this); }
    ~Service() { std::erase(living(), this); }

private:
    static std::vector<Service*>& living()
    {
        static std::vector<Service*> services;
        return services;
    }
};

} // namespace holdem
