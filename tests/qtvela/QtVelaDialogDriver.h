#ifndef QtVelaDialogDriverH
#define QtVelaDialogDriverH

#include <functional>

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <QWidget>

namespace test {

/*! Drives the next modal dialog: a single-shot timer, started anew every 20 ms until a modal
	widget is active, hands that widget to 'action', which checks what it shows and accepts or
	rejects it. A dialog that the action leaves open is rejected, so that a failed check never
	blocks a test. Gives up after 30 seconds (handled() stays false). Destroying the driver stops
	the timer.

	\code
	test::DialogDriver driver([](QWidget * w) {
		QColorDialog * dlg = qobject_cast<QColorDialog *>(w);
		ASSERT_NE(dlg, nullptr);
		dlg->setCurrentColor(Qt::blue);
		dlg->accept();
	});
	button.click();					// runs the dialog modally
	EXPECT_TRUE(driver.handled());
	\endcode
*/
class DialogDriver {
public:
	using Action = std::function<void(QWidget *)>;

	explicit DialogDriver(Action action) : m_action(std::move(action)) {
		m_clock.start();
		schedule();
	}

	/*! Whether a modal dialog was handed to the action. */
	bool handled() const { return m_handled; }
	/*! The dialog's window title when it was handed over. */
	QString m_title;

private:
	void schedule() {
		QTimer::singleShot(20, &m_context, [this]() { poll(); });
	}

	void poll() {
		QWidget * w = QApplication::activeModalWidget();
		if (w == nullptr || !w->isVisible()) {
			if (m_clock.elapsed() < 30000)
				schedule();
			return;
		}
		m_handled = true;
		m_title = w->windowTitle();
		QDialog * dlg = qobject_cast<QDialog *>(w);
		m_action(w);
		if (dlg != nullptr && dlg->isVisible())
			dlg->reject();
	}

	Action			m_action;
	QObject			m_context;
	QElapsedTimer	m_clock;
	bool			m_handled = false;
};

} // namespace test

#endif // QtVelaDialogDriverH
