#ifndef HyrAboutDialogH
#define HyrAboutDialogH

#include <QDialog>

class QLabel;
class QMouseEvent;

/*! The program's about box: the splash image on a dark background, titled with the version.
	Exactly as large as the image; cannot be resized. A click on it closes it, as Escape does.
*/
class HyrAboutDialog : public QDialog {
	Q_OBJECT
public:
	explicit HyrAboutDialog(QWidget * parent);

protected:
	/*! Takes the press of the left button, so that its release comes here. */
	void mousePressEvent(QMouseEvent * event) override;
	/*! Closes the box (accepted) when the left button is released over it. */
	void mouseReleaseEvent(QMouseEvent * event) override;

private:
	QLabel *	m_label;
};

#endif // HyrAboutDialogH
