#ifndef RemoteSolverTestSupportH
#define RemoteSolverTestSupportH

// Helpers shared by the remote solver client tests: certificates for the stand-in server, a
// recorder that answers message boxes, and a wait on the event loop.

#include <functional>

#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>

#include "RemoteSolverStandIn.h"
#include "TestModalWidgets.h"

namespace rsctest {

/*! Certificates made once for the whole program: a trusted CA with its server certificate, and
	a second CA that the client is not told about. */
struct Certificates {
	QTemporaryDir dir;
	bool ok = false;
	QString path(const QString & name) const { return dir.filePath(name); }
	static const Certificates & instance() {
		static Certificates c;
		static bool made = [] {
			c.ok = standin::makeCertificates(c.dir.path(), "good") && standin::makeCertificates(c.dir.path(), "other");
			return true;
		}();
		(void)made;
		return c;
	}
};

/*! Answers every message box at once and records "title|text". */
class BoxRecorder {
public:
	BoxRecorder() {
		m_timer.setInterval(20);
		QObject::connect(&m_timer, &QTimer::timeout, [this]() {
			if (QMessageBox * box = qobject_cast<QMessageBox *>(test::visibleModalWidget())) {
				boxes.append(box->windowTitle() + "|" + box->text());
				box->accept();
			}
		});
		m_timer.start();
	}
	QStringList boxes;
private:
	QTimer m_timer;
};

/*! Runs the event loop until the condition holds or ms have passed. */
inline bool waitFor(const std::function<bool()> & condition, int ms = 30000) {
	QElapsedTimer t;
	t.start();
	while (!condition() && t.elapsed() < ms)
		QApplication::processEvents(QEventLoop::AllEvents, 20);
	return condition();
}

} // namespace rsctest

#endif // RemoteSolverTestSupportH
