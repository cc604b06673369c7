/*
 * Wraps a CLI11 parser so that parsing, checking and running the program share one try block and
 * come out as an exit status. Options are registered first; their callbacks fire while `run`
 * parses and write to the caller's variables, which must therefore outlive `run`.
 */
#include "startup/CommandLine.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cstring>

namespace zd {
namespace {

/// Names no more than an option: the rest could be a launch address, which holds a password.
std::string complaintAbout(const std::string& argument) {
    if (!argument.starts_with('-')) return "Too many arguments; see --help";
    // `--sizes=1x2` is named as `--sizes`; without a `=`, `find` gives npos and the whole argument
    // is kept.
    return "Unknown option " + argument.substr(0, argument.find('=')) + "; see --help";
}

} // namespace

CommandLine::CommandLine(const std::string& program, const std::string& description)
    : _parser(std::make_unique<CLI::App>(description, program)) {
    _parser->set_version_flag("--version", program + " " ZENDRILL_VERSION);
    // Leaves unknown arguments to `run`, as the parser's own error would quote them in full.
    _parser->allow_extras();
    // A repeated option takes its last value. Options copy these defaults when they are added, so
    // this has to come first.
    _parser->option_defaults()->take_last();
}

// Defined here because deleting a `CLI::App` needs its full type, which the header only declares.
CommandLine::~CommandLine() = default;

void CommandLine::addOption(const std::string& name, const std::string& valueName, const std::string& help,
                            Reader read) {
    const auto readNamingTheOption = [name, read = std::move(read)](const std::string& value) {
        try {
            read(value);
        } catch (const std::invalid_argument& error) {
            throw std::invalid_argument(name + ": " + error.what());
        }
    };
    _parser->add_option_function<std::string>(name, readNamingTheOption, help)->type_name(valueName);
}

void CommandLine::addFlag(const std::string& name, const std::string& help, bool& flag) {
    _parser->add_flag(name, flag, help);
}

int CommandLine::run(int argc, char* const* argv, const std::function<void()>& program) {
    try {
        _parser->parse(argc, argv);
        if (_parser->remaining_size() > 0) throw std::invalid_argument(complaintAbout(_parser->remaining().front()));
        hidePositionals(argc, argv);
        program();
        return EXIT_SUCCESS;
    } catch (const CLI::Success& request) {
        return _parser->exit(request);
    } catch (const std::exception& error) {
        std::cerr << _parser->get_name() << ": " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}

// Every user of the machine can list the arguments of a running program, so they are blanked once they have been read.
void CommandLine::hidePositionals(int argc, char* const* argv) const {
    // The parser keeps values, not positions, so arguments are matched by text, from 1 on to spare
    // the program's name. Zeros replace the characters in place, and the copies made while parsing
    // stay whole.
    const auto positional = [](const CLI::Option* option) { return option->get_positional(); };
    for (const CLI::Option* option : _parser->get_options(positional))
        for (const std::string& value : option->results())
            for (int index = 1; index < argc; ++index)
                if (value == argv[index]) std::fill_n(argv[index], std::strlen(argv[index]), '\0');
}

} // namespace zd
