#ifndef TestArgvH
#define TestArgvH

#include <initializer_list>
#include <vector>

namespace test {

/*! An argument vector as main() receives it, for parse(argc, argv) calls. */
struct Argv {
	Argv(std::initializer_list<const char *> args) : m_args(args) {}

	int argc() const { return static_cast<int>(m_args.size()); }
	const char * const * argv() const { return m_args.data(); }

	std::vector<const char *> m_args;
};

/*! parser.parse() over the given arguments (the first is the program path). */
template <typename Parser>
void parse(Parser & parser, std::initializer_list<const char *> args) {
	Argv a(args);
	parser.parse(a.argc(), a.argv());
}

} // namespace test

#endif // TestArgvH
