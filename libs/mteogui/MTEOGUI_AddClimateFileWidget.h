#ifndef MTEOGUI_AddClimateFileWidgetH
#define MTEOGUI_AddClimateFileWidgetH

#include <memory>

#include <QStringList>
#include <QWidget>

#include <KOR_Path.h>

#include "MTEOGUI_Settings.h"
#include "MTEOGUI_StationInformation.h"

namespace MTEOGUI {

class Ui_AddClimateFileWidget;

/*! The form with which a climate file of the user's own (c6b, WAC, EPW) is brought into the user
	climate database: the chosen file is read and its country and city shown, its file name is
	proposed as name, and up to four categories (folders below the user climate database) may be
	given; a tree of the user database shows where the new file will be placed. Writing the file
	is the embedding dialog's work.

	Name and categories must each be one plain folder or file name (isPlainPathComponent()): a
	name or a non-empty category that is none gives an empty userClimateFile() and no valid
	station, so nothing can be written outside the user climate database.
*/
class AddClimateFileWidget : public QWidget {
	Q_OBJECT
public:
	explicit AddClimateFileWidget(QWidget * parent = nullptr);
	~AddClimateFileWidget() override;

	/*! Prepares the form for the settings: browse filter, user database tree, category
		suggestions from the folders of that tree.
	*/
	void setupUI(Settings settings);
	/*! The chosen climate file. */
	KOR::Path originalFile() const;
	/*! The target file in the user climate database: database directory, non-empty categories,
		name (".c6b" added unless the name ends in exactly ".c6b"). Empty without a name and when
		name or a category is no plain folder name.
	*/
	KOR::Path userClimateFile() const;
	/*! True when a target file can be composed and the chosen file yields climate data.
		Throws KOR::Exception when the chosen file cannot be read.
	*/
	bool hasValidStation() const;
	/*! The station record of the new user climate file, with the categories, city and country of
		the form; without a name an empty record with the language id only. Throws KOR::Exception
		when the chosen file cannot be read.
	*/
	StationInformation currentStation() const;

signals:
	/*! The file name (without folder) of the climate file read, or an empty text. */
	void fileSelected(QString);

public slots:
	/*! Shows the pending entry of the current name and categories in the tree. */
	void updateUI();
	/*! Reads the chosen climate file. */
	void climateFileChanged();
	void currentIndexChanged(int);
	void on_pushButtonUpdate_clicked();

private:
	/*! The non-empty category texts, boxes 1 to 4 in order. */
	QStringList categories() const;
	/*! The record of the target file read from the chosen file (name must not be empty). */
	StationInformation readStation() const;

	std::unique_ptr<Ui_AddClimateFileWidget>	m_ui;
	Settings									m_settings;
};

} // namespace MTEOGUI

#endif // MTEOGUI_AddClimateFileWidgetH
