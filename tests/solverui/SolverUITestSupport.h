#ifndef SolverUITestSupportH
#define SolverUITestSupportH

#include <filesystem>
#include <functional>
#include <string>

#include <QApplication>
#include <QElapsedTimer>
#include <QThread>

#include "TestHelpers.h"

namespace test {

/*! The example wall (two elements, a year of heat and moisture) copied into 'dir' as
	'name'.h6p with the simulation period 'days'; the material and climate folders beside it are
	copies of those of the example. Returns the project's path.
*/
inline std::string exampleCopy(const std::string & dir, const std::string & name, const std::string & days) {
	const std::string examples = HYGRION_EXAMPLES_DIR;
	std::string project = readFile(examples + "/two_layer_wall.h6p");
	const std::string end = "<KOR:Parameter name=\"End\" unit=\"d\">365</KOR:Parameter>";
	const std::size_t at = project.find(end);
	if (at != std::string::npos)
		project.replace(at, end.size(), "<KOR:Parameter name=\"End\" unit=\"d\">" + days + "</KOR:Parameter>");
	writeFile(dir + "/" + name + ".h6p", project);
	copyExampleDatabases(examples, dir);
	return dir + "/" + name + ".h6p";
}

/*! Processes events until 'condition' holds; false after 'seconds' without. */
inline bool processEventsUntil(const std::function<bool()> & condition, double seconds = 120) {
	QElapsedTimer timer;
	timer.start();
	while (!condition()) {
		if (timer.elapsed() > seconds * 1000)
			return false;
		QApplication::processEvents(QEventLoop::AllEvents, 5);
		QThread::msleep(1);
	}
	QApplication::processEvents();
	return true;
}

/*! The positions of the texts in 'log', in order; npos for a missing one. */
inline std::vector<std::size_t> positions(const std::string & log, const std::vector<std::string> & texts) {
	std::vector<std::size_t> result;
	std::size_t from = 0;
	for (const std::string & t : texts) {
		const std::size_t at = log.find(t, from);
		result.push_back(at);
		if (at != std::string::npos)
			from = at + t.size();
	}
	return result;
}

} // namespace test

#endif // SolverUITestSupportH
