#ifndef QtVela_NorthPanelH
#define QtVela_NorthPanelH

#include <QWidget>

#include "QtVela_Export.h"

class QHBoxLayout;
class QLabel;
class QProgressBar;

namespace QtVela {

class IconButton;
class PushButton;

/*! The header bar of an application window: a logo on the left, the view-selection buttons on
	the right and, while a task runs, a progress bar with an abort button in place of the logo.
	At least 50 high (the logo's height when taller). GUI thread only.
*/
class QTVELA_EXPORT NorthPanel : public QWidget {
	Q_OBJECT
public:
	explicit NorthPanel(QWidget * parent = nullptr);

	/*! Shows another picture as logo; the bar keeps its height. */
	void setLogo(const QPixmap & logo);
	/*! Appends a view button, after a vertical separator line when the row holds one already. */
	void addViewButton(QtVela::PushButton * button);
	/*! Shows the progress display and hides the logo (true), or the reverse. */
	void setProgressVisible(bool visible);

	QHBoxLayout * viewButtonLayout() const { return m_viewButtonLayout; }
	QWidget * progressWidget() const { return m_progressWidget; }
	QProgressBar * progressBar() const { return m_progressBar; }
	IconButton * abortButton() const { return m_progressAbortButton; }
	QLabel * logoLabel() const { return m_logoLabel; }

signals:
	void abortClicked();

public slots:
	/*! Shows the progress display with the message as the bar's tool tip. */
	void setProgressCaption(const QString & msg);
	/*! current -1: back to the logo; total 0: nothing; otherwise the progress display shows
		current of total (the message is not shown).
	*/
	void setProgressInfo(int total, int current, QString msg);

private slots:
	void on_progressAbortButton_clicked();

private:
	QHBoxLayout *	m_viewButtonLayout = nullptr;
	QWidget *		m_progressWidget = nullptr;
	QProgressBar *	m_progressBar = nullptr;
	IconButton *	m_progressAbortButton = nullptr;
	QLabel *		m_logoLabel = nullptr;
};

} // namespace QtVela

#endif // QtVela_NorthPanelH
