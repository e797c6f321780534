#ifndef HyrLogWidgetH
#define HyrLogWidgetH

#include <QString>
#include <QWidget>

class QPlainTextEdit;

/*! The application log view: a read-only, monospace text area without line wrapping that
	shows messages coloured by type, live in the main window's "Application Log" dock and as a
	whole log file in the log file dialog.

	Texts are shown exactly as written: mark-up characters ("<", ">", "&") are escaped and runs
	of blanks kept, so an error quoting XML is shown whole.
*/
class HyrLogWidget : public QWidget {
	Q_OBJECT
public:
	explicit HyrLogWidget(QWidget * parent = nullptr);

	/*! Replaces the content by the lines of a log file: lines containing "[Warning" in
		"#aa8800", else lines containing "[Error" in "#bb0000", all others in black. A file that
		cannot be opened gives the single line "Cannot open logfile '%1'.".
	*/
	void showLogFile(const QString & fileName);
	/*! The number of lines of a log file as showLogFile() shows them; 0 for a file that cannot
		be opened.
	*/
	static int lineCount(const QString & fileName);
	/*! The index of the first line at or after 'fromLine' that is shown as an error (red);
		-1 when there is none.
	*/
	int firstErrorLine(int fromLine) const;
	/*! Scrolls the line with that index to the top of the view (as far as the text goes) and
		puts the text cursor at its start.
	*/
	void showLine(int line);

	/*! The text area (for tests and callers that read the shown text). */
	QPlainTextEdit * textEdit() const { return m_textEdit; }

	/*! The colour of a message type (KOR::msg_type_t): progress and continued text "#000000",
		warning "#aa8800", error "#bb0000", debug "#808000"; black for other values.
	*/
	static QString colorOfType(int type);

public slots:
	/*! Removes all text. */
	void clear();
	/*! Appends one message in the colour of its type; one trailing line feed (and then one
		trailing CR LF) is removed. A view scrolled to its end follows the new line; a view
		scrolled up keeps its place.
	*/
	void onMsgReceived(int type, QString msgText);

private:
	/*! The colour of a log file's line: warning, error or black (see showLogFile()). */
	static QString colorOfLine(const QString & line);
	/*! Appends one line as a paragraph in the colour. */
	void appendLine(const QString & text, const QString & color);

	/*! The read-only text area that holds all lines. */
	QPlainTextEdit * m_textEdit;
};

#endif // HyrLogWidgetH
