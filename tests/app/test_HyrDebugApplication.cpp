/*
 * Checks that exceptions thrown while HyrDebugApplication delivers an event are logged as errors
 * and do not stop later events. One test posts events to an object that throws on demand, the
 * other throws from a timer slot inside a running event loop. In both, a test::MessageCapture
 * created beforehand collects the messages to compare.
 */
#include <stdexcept>

#include <QCoreApplication>
#include <QEvent>
#include <QEventLoop>
#include <QTimer>

#include <gtest/gtest.h>

#include <KOR_Exception.h>

#include "HyrDebugApplication.h"
#include "TestMessageCapture.h"

namespace {

// Types from QEvent::User upwards are left to applications, so Qt's own events do not set off
// these branches.
const QEvent::Type THROW_KOR = static_cast<QEvent::Type>(QEvent::User);
const QEvent::Type THROW_STD = static_cast<QEvent::Type>(QEvent::User + 1);
const QEvent::Type COUNT = static_cast<QEvent::Type>(QEvent::User + 2);

/*! An object whose event handler fails for two event types and counts a third. */
class Failing : public QObject {
public:
	bool event(QEvent * e) override {
		if (e->type() == THROW_KOR)
			throw KOR::Exception(KOR::Exception("Inner cause.", "[Inner::read]"), "Outer context.", "[Failing::event]");
		if (e->type() == THROW_STD)
			throw std::runtime_error("A standard failure.");
		if (e->type() == COUNT) {
			++m_counted;
			return true;
		}
		return QObject::event(e);
	}
	int m_counted = 0;
};

} // namespace


TEST(HyrDebugApplication, ExceptionsOfEventHandlersAreLoggedAndTheLoopGoesOn) {
	// The exceptions are caught in this class's notify(); under a plain QCoreApplication they
	// would leave sendPostedEvents() and end the test.
	ASSERT_NE(dynamic_cast<HyrDebugApplication *>(QCoreApplication::instance()), nullptr);
	test::MessageCapture capture;
	Failing failing;
	// postEvent() takes ownership of the event, which must therefore be on the heap. Events of
	// equal priority arrive in posting order, so a COUNT follows each throw.
	QCoreApplication::postEvent(&failing, new QEvent(THROW_KOR));
	QCoreApplication::postEvent(&failing, new QEvent(COUNT));
	QCoreApplication::postEvent(&failing, new QEvent(THROW_STD));
	QCoreApplication::postEvent(&failing, new QEvent(COUNT));
	QCoreApplication::sendPostedEvents(&failing);
	EXPECT_EQ(failing.m_counted, 2);

	// The nested exception gives three entries, its inner cause, its outer context and the closing
	// line of notify(); the standard exception gives one.
	ASSERT_EQ(capture.m_entries.size(), 4u);
	EXPECT_EQ(capture.m_entries[0].text, "Inner cause.");
	EXPECT_EQ(capture.m_entries[0].functionId, "[Inner::read]");
	EXPECT_EQ(capture.m_entries[1].text, "Outer context.");
	EXPECT_EQ(capture.m_entries[1].functionId, "[Failing::event]");
	EXPECT_EQ(capture.m_entries[2].text, "KOR::Exception caught.");
	EXPECT_EQ(capture.m_entries[2].functionId, "[HyrDebugApplication::notify]");
	EXPECT_EQ(capture.m_entries[2].level, -1);
	EXPECT_EQ(capture.m_entries[3].text, "A standard failure.");
	EXPECT_EQ(capture.m_entries[3].functionId, "[HyrDebugApplication::notify]");
	for (const test::MessageCapture::Entry & e : capture.m_entries)
		EXPECT_EQ(e.type, KOR::MSG_ERROR);
}


TEST(HyrDebugApplication, ASlotThatThrowsDoesNotEndTheEventLoop) {
	test::MessageCapture capture;
	QEventLoop loop;
	bool later = false;
	QTimer::singleShot(0, [&]() { throw KOR::Exception("Slot failed.", "[Slot]"); });
	QTimer::singleShot(20, [&]() { later = true; loop.quit(); });
	// Ends the loop after 20 seconds if the second timer never fires, so a failure shows as
	// 'later' being false instead of a hang.
	QTimer::singleShot(20000, &loop, &QEventLoop::quit);
	loop.exec();
	EXPECT_TRUE(later);
	ASSERT_EQ(capture.m_entries.size(), 2u);
	EXPECT_EQ(capture.m_entries[0].text, "Slot failed.");
	EXPECT_EQ(capture.m_entries[1].text, "KOR::Exception caught.");
}
