#ifndef HyrMaterialCheckDialogH
#define HyrMaterialCheckDialogH

#include <vector>

#include <QDialog>

#include "HyrProjectCheck.h"

namespace Ui {
	class HyrMaterialCheckDialog;
}

class QTreeWidgetItem;

/*! Shows a project check result: the objects with findings grouped by category (in the order
	in which the categories first occur), each finding coloured by severity with its explanation
	lines below. Warnings stay hidden until "Show warnings" is ticked. From here the user opens
	the help page of a finding, exports what the tree shows as Markdown or text, or asks for an
	object to be edited or a deprecated material to be replaced: both are requests (signals)
	that close the dialog with Accepted; the dialog never changes the project.

	The dialog works on its own copy of the result. Tree items carry in column 0:
	object items Qt::UserRole the object name and Qt::UserRole + 1 the category, finding items
	Qt::UserRole + 2 the message id.
*/
class HyrMaterialCheckDialog : public QDialog {
	Q_OBJECT
public:
	/*! Copies the result, sizes the dialog to half the available area of its screen and fills
		the tree.
	*/
	HyrMaterialCheckDialog(const std::vector<HyrProjectCheckObject> & objects, QWidget * parent);
	~HyrMaterialCheckDialog() override;

	/*! True when "Show warnings" is ticked or the message is not a warning. */
	bool isMessageVisible(const HyrProjectCheckMessage & message) const;
	/*! The translated word of an object category; "Other" for values outside the categories. */
	static QString categoryText(int category);
	/*! The translated label of an explanation kind; empty for values outside the kinds. */
	static QString explanationKindText(int kind);
	/*! Rebuilds the tree and the label from the stored result for the state of "Show warnings". */
	void populateTree();
	/*! What the tree shows, as the text of an export file: Markdown or plain text, lines ended
		by a line feed.
	*/
	QString resultsText(bool markdown) const;
	/*! The folder in which the export's file dialog starts (the project's folder); without one
		it starts in the working directory.
	*/
	void setExportDirectory(const QString & directory) { m_exportDirectory = directory; }

signals:
	/*! The user wants to edit the object of this category (HyrProjectCheckObject::category_t)
		and name.
	*/
	void editProjectObjectRequested(int category, QString objectName);
	/*! The user wants the deprecated material reference of this name replaced by its successor. */
	void replaceDeprecatedMaterialRequested(QString objectName);

private slots:
	void onShowWarningsToggled(bool showWarnings);
	void onCurrentItemChanged(QTreeWidgetItem * current, QTreeWidgetItem * previous);
	void onEditMaterialClicked();
	void onOpenHelpClicked();
	/*! Asks for a file and writes resultsText() to it, all or nothing. */
	void onExportClicked();

private:
	/*! True when the object has a visible message and is not itself a hidden warning. */
	bool isObjectShown(const HyrProjectCheckObject & object) const;

	/*! The form. Owned. */
	Ui::HyrMaterialCheckDialog *		m_ui;
	/*! The copy of the check result; never changed. */
	std::vector<HyrProjectCheckObject>	m_objects;
	/*! Start folder of the export's file dialog; may be empty. */
	QString								m_exportDirectory;
};

#endif // HyrMaterialCheckDialogH
