// A program whose static object logs in its destructor, after the message registry is gone:
// the object is made before the registry, so it is destroyed after it. Run by the message
// handler tests; it must end with exit code 0 and its message on standard error.

#include <KOR_MessageHandler.h>

namespace {

struct LogsAtExit {
	~LogsAtExit() {
		KOR::KOR_Message("closing down", KOR::MSG_ERROR, "[LogsAtExit]", 1);
		KOR::KOR_Message("last words\n", KOR::MSG_PROGRESS, "[LogsAtExit]", 1);
	}
} logsAtExit;

} // namespace

int main() {
	KOR::KOR_Message("running\n", KOR::MSG_PROGRESS, "[main]", 1);
	return 0;
}
