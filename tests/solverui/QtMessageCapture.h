#ifndef QtMessageCaptureH
#define QtMessageCaptureH

#include <QList>
#include <QString>
#include <QtGlobal>

namespace test {

/*! Records every message of the Qt message output while it lives (one at a time, GUI thread
	only); the previous handler is restored afterwards. Nothing reaches the console.
*/
class QtMessageCapture {
public:
	struct Entry {
		QtMsgType	type;
		QString		text;
	};

	QtMessageCapture() {
		active() = this;
		m_previous = qInstallMessageHandler(&QtMessageCapture::handler);
	}
	~QtMessageCapture() {
		qInstallMessageHandler(m_previous);
		active() = nullptr;
	}
	QtMessageCapture(const QtMessageCapture &) = delete;
	QtMessageCapture & operator=(const QtMessageCapture &) = delete;

	/*! The texts of all debug lines, in order. */
	QStringList debugLines() const {
		QStringList lines;
		for (const Entry & e : m_entries)
			if (e.type == QtDebugMsg)
				lines << e.text;
		return lines;
	}
	/*! Number of messages with exactly this text. */
	int count(const QString & text) const {
		int n = 0;
		for (const Entry & e : m_entries)
			if (e.text == text)
				++n;
		return n;
	}
	void clear() { m_entries.clear(); }

	QList<Entry>	m_entries;

private:
	static QtMessageCapture *& active() {
		static QtMessageCapture * capture = nullptr;
		return capture;
	}
	static void handler(QtMsgType type, const QMessageLogContext &, const QString & text) {
		if (active() != nullptr)
			active()->m_entries.append(Entry{type, text});
	}

	QtMessageHandler	m_previous = nullptr;
};

} // namespace test

#endif // QtMessageCaptureH
