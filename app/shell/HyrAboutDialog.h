#ifndef HyrAboutDialogH
#define HyrAboutDialogH

#include <QDialog>

class QLabel;

/*! The program's about box: the splash image on a dark background, titled with the version.
	Exactly as large as the image; cannot be resized.
*/
class HyrAboutDialog : public QDialog {
	Q_OBJECT
public:
	explicit HyrAboutDialog(QWidget * parent);

private:
	QLabel *	m_label;
};

#endif // HyrAboutDialogH
