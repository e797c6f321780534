#ifndef HyrUserClimateManagerH
#define HyrUserClimateManagerH

#include <QDialog>

namespace Ui {
class HyrUserClimateManager;
}

class QEvent;

/*! The manager of the user climate database: a tab widget with the pages "Show and remove",
	"Add climate" and "Seite", which hold no inputs yet. OK and Cancel only close it; it changes
	nothing. GUI thread only.
*/
class HyrUserClimateManager : public QDialog {
	Q_OBJECT
public:
	explicit HyrUserClimateManager(QWidget * parent = nullptr);
	~HyrUserClimateManager() override;

protected:
	/*! A language change sets the window title and the page titles again. */
	void changeEvent(QEvent * event) override;

private:
	/*! The form; owned. */
	Ui::HyrUserClimateManager * m_ui;
};

#endif // HyrUserClimateManagerH
