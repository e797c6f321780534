#ifndef HyrPlaceholderDialogH
#define HyrPlaceholderDialogH

#include <QDialog>

/*! Stand-in for a dialog that is not built yet: says "<name> is not available yet." and has a
	Close button that rejects it, so that a caller never takes a result from it.
*/
class HyrPlaceholderDialog : public QDialog {
	Q_OBJECT
public:
	HyrPlaceholderDialog(QWidget * parent, const QString & name);

	/*! The note shown. */
	QString text() const { return m_text; }

private:
	QString	m_text;
};

#endif // HyrPlaceholderDialogH
