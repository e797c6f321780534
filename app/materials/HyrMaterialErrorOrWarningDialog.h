#ifndef HyrMaterialErrorOrWarningDialogH
#define HyrMaterialErrorOrWarningDialogH

#include <vector>

#include <QDialog>
#include <QString>
#include <QStringList>

#include <MM_Utils.h>

namespace Ui {
	class HyrMaterialErrorOrWarningDialog;
}

namespace MM {
	class Material;
}

/*! The result of the plausibility check of one material as a report: the findings sorted into
	the five function groups (thermal storage, thermal transport, moisture storage, moisture
	transport, air transport) and, within each group, by severity (errors, potential errors,
	warnings, valid items), one coloured line per finding, and per group a summary of the model
	or function that the simulation will use.

	\code
	HyrMaterialErrorOrWarningDialog dlg(nullptr);
	dlg.setMaterialCheckResults(HYGRION::checkMaterialForModel(material, false, false));  // modal
	\endcode

	The texts are translated in the context of the class; a finding that carries the material
	library's own message (English in every language) shows it below its line. GUI thread only.
*/
class HyrMaterialErrorOrWarningDialog : public QDialog {
	Q_OBJECT
public:
	explicit HyrMaterialErrorOrWarningDialog(QWidget * parent = nullptr);
	~HyrMaterialErrorOrWarningDialog() override;

	/*! Shows the report of the findings (reportHtml()) and runs the dialog modally; returns when
		the user closes it.
	*/
	void setMaterialCheckResults(const std::vector<MM::ErrorOrWarning> & results);
	/*! Checks the material with MM::checkMaterial() (moisture and air checks included) and shows
		the findings with setMaterialCheckResults().
	*/
	void setMaterial(const MM::Material & material);

	/*! The report of the findings as HTML: the fragments of the five sections joined by single
		blanks. Findings whose type belongs to no section are left out.
	*/
	static QString reportHtml(const std::vector<MM::ErrorOrWarning> & results);
	/*! The text of the report line of one finding without colour tags and condition text:
		prefix, object text and state text; " Unknown parameter." for a type that the finding's
		section does not describe; empty for a type of no section.
	*/
	static QString resultText(const MM::ErrorOrWarning & result);
	/*! Object text and state text of the finding, translated, without prefix (such as "base
		parameter Theta_Eff. Base parameter not given."); empty when its section's table does not
		describe the type or has no row for the finding. The project check and the new-project
		assistant name a material's problem with it.
	*/
	static QString findingText(const MM::ErrorOrWarning & result);

private:
	/*! "Error in ", "Potential error in ", "Warning in " or "Valid ", by the flags. */
	static QString errorOrWarningPrefix(const MM::ErrorOrWarning & result);
	/*! The model option under which a potential error becomes an error; empty for the other
		severities and for unknown options.
	*/
	static QString conditionText(const MM::ErrorOrWarning & result);
	/*! One coloured line: opening colour tag, text, for a potential error a blank and the
		condition text, closing tag; for a finding other than a valid item with a message of the
		library then a break and that message in italics on an indented line in the same colour.
		Empty for a section outside 0 to 4.
	*/
	static QString resultLine(int section, const MM::ErrorOrWarning & result);

	/*! The line texts of the five sections. */
	static QString thermalStorageText(const MM::ErrorOrWarning & result);
	static QString thermalTransportText(const MM::ErrorOrWarning & result);
	static QString moistureStorageText(const MM::ErrorOrWarning & result);
	static QString moistureTransportText(const MM::ErrorOrWarning & result);
	static QString airTransportText(const MM::ErrorOrWarning & result);

	/*! The summaries, each over all findings. */
	static QString thermalStorageSummary(const std::vector<MM::ErrorOrWarning> & results);
	static QString thermalTransportSummary(const std::vector<MM::ErrorOrWarning> & results);
	static QString moistureStorageSummary(const std::vector<MM::ErrorOrWarning> & results);
	static QString liquidTransportSummary(const std::vector<MM::ErrorOrWarning> & results);
	static QString vaporTransportSummary(const std::vector<MM::ErrorOrWarning> & results);

	/*! The form. Owned. */
	Ui::HyrMaterialErrorOrWarningDialog *	m_ui;
};

#endif // HyrMaterialErrorOrWarningDialogH
