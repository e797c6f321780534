#ifndef HyrPreferencesPageDirectoriesH
#define HyrPreferencesPageDirectoriesH

#include <QWidget>

namespace Ui {
	class HyrPreferencesPageDirectories;
}

/*! The "Directories" tab of the preferences: the user material and climate databases and the
	templates directory, editable; the built-in databases and the examples directory, shown
	read-only. Paths are not checked.
*/
class HyrPreferencesPageDirectories : public QWidget {
	Q_OBJECT
public:
	explicit HyrPreferencesPageDirectories(QWidget * parent);
	~HyrPreferencesPageDirectories() override;

	/*! Shows the directory entries of the settings (a missing entry is created empty). */
	virtual void updateUi();
	/*! Writes the three user directories, trimmed, into the settings; never refuses. */
	virtual bool storeConfig();

private:
	/*! The Designer form. Owned. */
	Ui::HyrPreferencesPageDirectories *	m_ui;
};

#endif // HyrPreferencesPageDirectoriesH
