#ifndef QtVelaDialogDriverH
#define QtVelaDialogDriverH

#include <functional>

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include "TestModalWidgets.h"

namespace test {

/*! Drives the next modal dialog: every 20 ms, while the driver lives, it looks for an active
	modal widget; the first one is handed to 'action', which checks what it shows and accepts or
	rejects it. The action runs outside the driver's timer, so that the driver goes on watching
	while the dialog runs event loops of its own (a box it opens from accept(), say).

	Nothing can block a test: a dialog that the action leaves open is closed at once, and any
	other modal widget that stays open for 2 s (a box the dialog opened itself, a second dialog)
	is closed; both count as test failures. Destroying the driver stops it.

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
		m_timer.setInterval(20);
		QObject::connect(&m_timer, &QTimer::timeout, [this]() { poll(); });
		m_timer.start();
	}

	/*! Whether a modal dialog was handed to the action. */
	bool handled() const { return m_handled; }
	/*! The dialog's window title when it was handed over. */
	QString m_title;

private:
	void poll() {
		QWidget * w = visibleModalWidget();
		if (w == nullptr)
			return;
		if (!m_handled) {
			m_handled = true;
			m_title = w->windowTitle();
			m_dialog = w;
			QTimer::singleShot(0, &m_timer, [this]() { run(); });
			return;
		}
		// the action's own dialog is left alone until the action has returned
		if (w == m_dialog && !m_actionDone)
			return;
		if (openTooLong(w, "testDriverPolls", 100)) {
			ADD_FAILURE() << "modal widget left open, closed by the test: " << describeModal(w);
			closeModal(w);
		}
	}

	void run() {
		if (m_dialog.isNull())
			return;
		m_action(m_dialog);
		m_actionDone = true;
		if (!m_dialog.isNull() && m_dialog->isVisible()) {
			ADD_FAILURE() << "dialog left open by the test's answer, closed: " << describeModal(m_dialog);
			closeModal(m_dialog);
		}
	}

	Action				m_action;
	QTimer				m_timer;
	QPointer<QWidget>	m_dialog;
	bool				m_handled = false;
	bool				m_actionDone = false;
};

} // namespace test

#endif // QtVelaDialogDriverH
