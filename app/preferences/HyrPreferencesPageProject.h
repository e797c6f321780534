#ifndef HyrPreferencesPageProjectH
#define HyrPreferencesPageProjectH

#include <QWidget>

namespace Ui {
	class HyrPreferencesPageProject;
}

/*! The "Project" tab of the preferences: the project writer's option to write the complete
	project, used from the next save on.
*/
class HyrPreferencesPageProject : public QWidget {
	Q_OBJECT
public:
	explicit HyrPreferencesPageProject(QWidget * parent);
	~HyrPreferencesPageProject() override;

	/*! Shows the option of the settings. */
	virtual void updateUi();
	/*! Writes the option into the settings; never refuses. */
	virtual bool storeConfig();

private:
	/*! The Designer form. Owned. */
	Ui::HyrPreferencesPageProject *	m_ui;
};

#endif // HyrPreferencesPageProjectH
