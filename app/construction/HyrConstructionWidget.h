#ifndef HyrConstructionWidgetH
#define HyrConstructionWidgetH

#include <QWidget>

class QToolButton;
class HyrConstructionGraphicsView;

/*! Stand-in for the construction editor (view 1): a note that the editor is not available yet,
	the (empty) graphics view the dock lists are handed, and the check-project button whose
	status the main window sets.
*/
class HyrConstructionWidget : public QWidget {
	Q_OBJECT
public:
	explicit HyrConstructionWidget(QWidget * parent);

	/*! The editor's graphics view. */
	HyrConstructionGraphicsView * graphicsView() const { return m_graphicsView; }

	/*! Sets the check button's tool tip for the project check's result (0 none, 1 warnings,
		2 potential errors, 3 errors) and the number of findings.
	*/
	void setProjectCheckStatus(int status, int count);
	/*! The status last set (0 until then). */
	int projectCheckStatus() const { return m_projectCheckStatus; }

	/*! The editor has no view switches yet: stores nothing. */
	void writeSettings() const {}

signals:
	/*! The check button was pressed. */
	void projectCheckRequested();

private:
	HyrConstructionGraphicsView *	m_graphicsView;
	QToolButton *					m_checkButton;
	int								m_projectCheckStatus = 0;
};

#endif // HyrConstructionWidgetH
