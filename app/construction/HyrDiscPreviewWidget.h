#ifndef HyrDiscPreviewWidgetH
#define HyrDiscPreviewWidgetH

#include <QWidget>

class HyrDiscDialog;

/*! The line preview of the discretisation dialog: the element boundaries of the candidate grid
	inside the range that the dialog refines, the range stretched to fill the widget in x and y
	independently. The first column is drawn at the left, the first row at the bottom; the two
	outermost lines of each family frame the range.

	Without a dialog the widget is plain white.
*/
class HyrDiscPreviewWidget : public QWidget {
	Q_OBJECT
public:
	explicit HyrDiscPreviewWidget(QWidget * parent = nullptr);

	/*! The dialog whose candidate (m_disc, m_newRange) is drawn; not owned. */
	void setDialog(const HyrDiscDialog * dialog) { m_dialog = dialog; }

protected:
	void paintEvent(QPaintEvent * event) override;

private:
	/*! The dialog whose candidate is drawn; null until setDialog(). */
	const HyrDiscDialog *	m_dialog;
};

#endif // HyrDiscPreviewWidgetH
