#ifndef HyrProjectImportInteractionH
#define HyrProjectImportInteractionH

#include <exception>
#include <vector>

#include <QString>

#include <HYGRION_ClimateCond.h>

class QDialog;
class QWidget;

/*! What the version-5 import asks of the user: the target file, the error boxes, the climate
	selection and the final reading of the log. This class opens the program's real dialogs; a
	test derives from it and answers without user input. The import dialog owns one instance.
*/
class HyrProjectImportInteraction {
public:
	virtual ~HyrProjectImportInteraction();

	/*! Asks for the new project file with a save-file dialog (caption "Select target project
		file path", filter "Hygrion Project files (*.h6p)", non-native when the settings say so)
		that starts with 'proposedFile'. Empty when the user cancels.
	*/
	virtual QString targetFileName(QWidget * parent, const QString & proposedFile);

	/*! Shows a critical message box with an OK button. The text is shown as plain text, since it
		may quote the file.
	*/
	virtual void critical(QWidget * parent, const QString & title, const QString & text);

	/*! Runs the climate selection dialog on the climate conditions and returns the chosen
		weather station file (empty for none) and one flag per condition, set when the condition
		is to be taken from the location climate.
	*/
	virtual void selectClimate(QWidget * parent, const std::vector<HYGRION::ClimateCond> & climateConditions,
							   QString & climateDataFile, std::vector<bool> & substituted);

	/*! Runs the import dialog modally and returns its result. */
	virtual int runModal(QDialog * dialog);

	/*! Told when a conversion ended with an error that is no KOR::Exception: a fault of the
		program rather than of the file. The log shows it as any other failure; nothing more
		happens here.
	*/
	virtual void unexpectedError(const std::exception & ex);
};

#endif // HyrProjectImportInteractionH
