#pragma once

#include <functional>
#include <memory>
#include <string>

namespace CLI {
class App;
}

namespace zd {

/// A program's options, its help, and its way of failing: one line on standard error and a status other than 0.
class CommandLine {
public:
    /// Takes an option's value, or throws std::invalid_argument saying what was expected.
    using Reader = std::function<void(const std::string&)>;

    CommandLine(const std::string& program, const std::string& description);
    ~CommandLine();

    /// A name without dashes is that of a positional argument.
    void addOption(const std::string& name, const std::string& valueName, const std::string& help, Reader read);
    void addFlag(const std::string& name, const std::string& help, bool& flag);

    /// Reads the arguments and then, unless they ask for help or the version, runs the program. Gives its exit status.
    /// Positional arguments are blanked in `argv` before the program runs, as one may hold a password.
    int run(int argc, char* const* argv, const std::function<void()>& program);

private:
    void hidePositionals(int argc, char* const* argv) const;

    std::unique_ptr<CLI::App> _parser;
};

} // namespace zd
