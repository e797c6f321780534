#ifndef FuzzReplayH
#define FuzzReplayH

#include <cstddef>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

namespace fuzz {

/*! A fuzz target as the ordinary tests see it: its name, its entry point and its seed folders
	(relative to the source root).
*/
struct Target {
	std::string					m_name;
	int (*m_run)(const uint8_t * data, size_t size);
	std::vector<std::string>	m_seeds;
};

/*! The name of the target, as test output shows it. */
inline void PrintTo(const Target & target, std::ostream * out) {
	*out << target.m_name;
}

/*! Every target of tests/fuzz/CMakeLists.txt. */
const std::vector<Target> & targets();

} // namespace fuzz

#endif // FuzzReplayH
