#include <functional>
#include <string>

#include <QDialog>
#include <QMessageBox>

#include <gtest/gtest.h>
#include <gtest/gtest-spi.h>

#include "QtVelaDialogDriver.h"
#include "QtVelaTestSupport.h"
#include "QtVelaUpdateTestSupport.h"

// The helpers that answer modal windows must never let a test hang: whatever stays open is
// closed and reported. Failures they report are caught here and checked.

namespace {

/*! A dialog that asks back from accept(), as a file dialog does for a missing or an existing
	file; accepted only when the question is answered with Yes.
*/
class AskingDialog : public QDialog {
public:
	void accept() override {
		if (QMessageBox::question(this, "Replace", "Replace the file?") == QMessageBox::Yes)
			QDialog::accept();
	}
};

/*! The failure messages that 'run' reports, joined by " | ". */
std::string failuresOf(const std::function<void()> & run) {
	::testing::TestPartResultArray results;
	{
		::testing::ScopedFakeTestPartResultReporter reporter(
			::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &results);
		run();
	}
	std::string s;
	for (int i = 0; i < results.size(); ++i)
		s += (s.empty() ? "" : " | ") + std::string(results.GetTestPartResult(i).message());
	return s;
}

} // namespace


TEST(QtVelaModalDrivers, DialogDriverClosesWhatIsLeftOpen) {
	// the answer's accept() opens a box that nobody answers; the dialog stays open behind it
	AskingDialog asking;
	int result = -1;
	bool handled = false;
	std::string failures = failuresOf([&]() {
		test::DialogDriver driver([](QWidget * w) { static_cast<QDialog *>(w)->accept(); });
		result = asking.exec();
		handled = driver.handled();
	});
	EXPECT_TRUE(handled);
	EXPECT_EQ(result, QDialog::Rejected);
	EXPECT_NE(failures.find("QMessageBox \"Replace\" \"Replace the file?\""), std::string::npos) << failures;
	EXPECT_NE(failures.find("dialog left open by the test's answer"), std::string::npos) << failures;

	// an answer that fails before it closes the dialog
	QDialog plain;
	plain.setWindowTitle("Plain");
	failures = failuresOf([&]() {
		test::DialogDriver driver([](QWidget *) {});
		result = plain.exec();
	});
	EXPECT_EQ(result, QDialog::Rejected);
	EXPECT_NE(failures.find("QDialog \"Plain\""), std::string::npos) << failures;

	// the box answered by a watcher: no failure
	failures = failuresOf([&]() {
		test::ModalBoxWatcher watcher(test::answer(QMessageBox::Yes, false));
		test::DialogDriver driver([](QWidget * w) { static_cast<QDialog *>(w)->accept(); });
		result = asking.exec();
		EXPECT_EQ(watcher.count(), 1);
	});
	EXPECT_EQ(result, QDialog::Accepted);
	EXPECT_EQ(failures, "");
}


TEST(QtVelaModalDrivers, ModalBoxWatcherClosesWhatIsLeftOpen) {
	int result = -1;
	// a box the answer leaves open
	std::string failures = failuresOf([&]() {
		test::ModalBoxWatcher watcher([](QMessageBox *) {});
		result = QMessageBox::question(nullptr, "Ask", "Sure?");
		EXPECT_EQ(watcher.count(), 1);
	});
	EXPECT_NE(result, QMessageBox::Yes);
	EXPECT_NE(failures.find("QMessageBox \"Ask\" \"Sure?\""), std::string::npos) << failures;

	// a dialog, which a watcher does not answer; and an answer for a button the box lacks
	QDialog plain;
	plain.setWindowTitle("Plain");
	failures = failuresOf([&]() {
		test::ModalBoxWatcher watcher(test::answer(QMessageBox::Save, false));
		result = plain.exec();
		QMessageBox::information(nullptr, "Note", "Noted.");
	});
	EXPECT_EQ(result, QDialog::Rejected);
	EXPECT_NE(failures.find("QDialog \"Plain\""), std::string::npos) << failures;
	EXPECT_NE(failures.find("no such button in QMessageBox \"Note\""), std::string::npos) << failures;
}


TEST(QtVelaModalDrivers, ModalScriptEndsAnActionThatBlocks) {
	// the action opens a box itself and waits in it
	test::ModalScript script(500);
	QDialog plain;
	script.step("dialog", [&plain]() { return test::activeModal<QDialog>() == &plain; },
				[]() { QMessageBox::information(nullptr, "Note", "Noted."); });
	EXPECT_EQ(plain.exec(), QDialog::Rejected);
	EXPECT_FALSE(script.done());
	EXPECT_EQ(script.failures(), QStringList{"action did not return: dialog"});
}


TEST(QtVelaModalDrivers, GuardClosesAWindowNobodyWatches) {
	QDialog plain;
	plain.setWindowTitle("Plain");
	int result = -1;
	const std::string failures = failuresOf([&]() {
		test::ModalGuard guard(1);
		result = plain.exec();
	});
	EXPECT_EQ(result, QDialog::Rejected);
	EXPECT_NE(failures.find("modal widget open for too long, closed: QDialog \"Plain\""), std::string::npos) << failures;
}
