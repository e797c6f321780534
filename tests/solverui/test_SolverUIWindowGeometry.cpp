// The window of HygrionSolverUI on a real X server with a small screen (xvfb-run, no window
// manager): its prescribed 1200 x 800 pixels are cut to the screen, it comes up inside it, and
// its least size leaves room for a window manager's frame.

#include <string>
#include <vector>

#include <QApplication>
#include <QEvent>
#include <QScreen>
#include <QTimer>

#include <gtest/gtest.h>

#include <KOR_MessageHandlerRegistry.h>

#include <SolverMainWindow.h>
#include <SolverUIMain.h>

#include "SolverUITestSupport.h"
#include "TestHelpers.h"
#include "WindowGeometryTestSupport.h"

namespace {

using test::FRAME_ROOM_HEIGHT;
using test::FRAME_ROOM_WIDTH;
using test::text;

/*! The solver window as it stood a moment after it was first shown: after a few passes of the
	event loop, or, when the run ends sooner (on a loaded machine the short example may end within
	them), as it stood when it closed. Either way the window as the user saw it, after every fit
	into the screen that came before.
*/
class Seen : public QObject {
public:
	Seen() { qApp->installEventFilter(this); }
	~Seen() override { qApp->removeEventFilter(this); }

	/*! Takes the window's geometry unless it was taken before. */
	void take(const SolverMainWindow & window) {
		if (m_seen)
			return;
		m_seen = true;
		m_frame = window.frameGeometry();
		m_size = window.size();
		m_least = window.minimumSizeHint().expandedTo(window.minimumSize());
	}

	bool	m_seen = false;
	QRect	m_frame;
	QSize	m_size;
	QSize	m_least;

protected:
	bool eventFilter(QObject * watched, QEvent * event) override {
		if (event->type() == QEvent::Hide) {
			const SolverMainWindow * window = qobject_cast<const SolverMainWindow *>(watched);
			if (window != nullptr && window->isWindow())
				take(*window);
		}
		return false;
	}
};

} // namespace


TEST(SolverUIWindowGeometry, FitsTheScreen) {
	ASSERT_NE(QGuiApplication::primaryScreen(), nullptr);
	const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
	ASSERT_LE(available.height(), 800) << "run under xvfb-run with a screen of at most 800 pixels height";

	test::TempDir dir;
	const std::string project = test::exampleCopy(dir.path(), "wall", "30");
	std::vector<std::string> arguments = { "HygrionSolverUI", "--close-on-exit", "--num-threads=1",
										   "--verbosity-level=0", project };
	std::vector<char *> argv;
	for (std::string & a : arguments)
		argv.push_back(&a[0]);
	argv.push_back(nullptr);

	Seen seen;
	int shownPolls = 0;
	QTimer poll;
	poll.setInterval(10);
	QObject::connect(&poll, &QTimer::timeout, [&]() {
		for (QWidget * w : QApplication::topLevelWidgets()) {
			SolverMainWindow * window = qobject_cast<SolverMainWindow *>(w);
			if (window == nullptr || !window->isVisible() || seen.m_seen)
				continue;
			// a few event loop passes after the show
			if (++shownPolls >= 5)
				seen.take(*window);
		}
	});
	poll.start();
	testing::internal::CaptureStdout();
	testing::internal::CaptureStderr();
	const int exitCode = solverUIMain(static_cast<int>(arguments.size()), argv.data());
	testing::internal::GetCapturedStdout();
	const std::string err = testing::internal::GetCapturedStderr();
	poll.stop();
	KOR::MessageHandlerRegistry::instance().setDefaultMsgHandler();

	EXPECT_EQ(exitCode, 0) << err;
	ASSERT_TRUE(seen.m_seen);
	EXPECT_TRUE(available.contains(seen.m_frame)) << text(seen.m_frame) << " in " << text(available);
	EXPECT_EQ(seen.m_size, QSize(1200, 800).boundedTo(available.size()));
	EXPECT_LE(seen.m_least.width(), available.width() - FRAME_ROOM_WIDTH);
	EXPECT_LE(seen.m_least.height(), available.height() - FRAME_ROOM_HEIGHT);
}
