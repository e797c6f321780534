#ifndef TestProcessH
#define TestProcessH

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "TestHelpers.h"

namespace test {

/*! What a program run gives: its exit code and everything it wrote. */
struct ProcessResult {
	/*! The exit status; -1 when the program did not end normally (signal) or could not start. */
	int			exitCode = -1;
	std::string	out;
	std::string	err;
};

/*! Runs the program with the arguments in the working directory 'dir' and waits for it.
	Standard output and standard error are captured separately (not a terminal).
*/
inline ProcessResult runProcess(const std::string & program, const std::vector<std::string> & args,
								const std::string & dir)
{
	TempDir capture("hygrion_capture");
	const std::string outFile = capture.file("stdout");
	const std::string errFile = capture.file("stderr");
	// everything the child needs is prepared before the fork
	std::vector<char *> argv;
	argv.push_back(const_cast<char *>(program.c_str()));
	for (const std::string & a : args)
		argv.push_back(const_cast<char *>(a.c_str()));
	argv.push_back(nullptr);

	ProcessResult r;
	const pid_t pid = ::fork();
	if (pid < 0)
		return r;
	if (pid == 0) {
		const int out = ::open(outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
		const int err = ::open(errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
		if (out < 0 || err < 0 || ::chdir(dir.c_str()) != 0 || ::dup2(out, 1) < 0 || ::dup2(err, 2) < 0)
			::_exit(127);
		::execv(program.c_str(), argv.data());
		::_exit(127);
	}
	int status = 0;
	if (::waitpid(pid, &status, 0) == pid && WIFEXITED(status))
		r.exitCode = WEXITSTATUS(status);
	r.out = readFile(outFile);
	r.err = readFile(errFile);
	return r;
}

} // namespace test

#endif // TestProcessH
