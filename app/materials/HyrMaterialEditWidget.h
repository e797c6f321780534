#ifndef HyrMaterialEditWidgetH
#define HyrMaterialEditWidgetH

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include <QDate>
#include <QString>
#include <QWidget>

#include <KOR_LinearSpline.h>
#include <KOR_MultiLanguageString.h>

#include <MM_Material.h>
#include <MM_Utils.h>

#include "HyrMaterialChartTableWidget.h"

namespace Ui {
	class HyrMaterialEditWidget;
}

namespace QtVela {
	class LanguageStringEditWidget1;
}

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLineEdit;
class QPlainTextEdit;
class QSpinBox;
class QTabWidget;
class QTableWidgetItem;

class HyrPreparedMaterial;
class HyrSettings;

/*! The editor of one material: its own working copy of an MM::Material shown in one form (the
	core properties with the basic-parameter table, the flags, the identification, the extended
	identification and one tab per function group), the plausibility check with the Check
	button coloured by the worst finding and, on request, the check report.

	\code
	HyrMaterialEditWidget * w = new HyrMaterialEditWidget(parent);
	w->setLanguage(settings.m_langId.toStdString(), &settings);   // before the first material
	w->setReadOnly(false);
	w->setMaterial(material);
	...
	w->updateMaterial();               // the inputs into the working copy
	w->material().write(path, false, false);
	\endcode

	Loading and storing keep what the user did not touch: updateMaterial() writes back only
	fields whose input no longer shows the value it was loaded with, so that texts the inputs
	cannot show exactly (dates in other forms, numbers without an entry, fallback texts of
	other languages) survive as they were read. Line breaks typed into the plain text fields are
	stored as ";". The working copy itself is never prepared for calculation: the capability
	strip and the removability of base parameters work on prepared scratch copies, so that what
	is written holds only what the user entered.

	Base parameters and functions are changed in the working copy at the moment the user edits
	them; updateMaterial() leaves them alone. A base parameter typed into the table goes through
	changeBaseParameter(), which keeps the dependent functions consistent after asking; the
	scalings of one change are made on a copy and taken over only when every step succeeded.
	The only values the editor adds on its own are the base parameters that setMaterial()
	derives from the functions (deriveBaseParameters()).

	Questions and message boxes go through the virtual prompt functions (askQuestion(),
	showCritical(), showInformation(), showDoNotShowAgainMessage()), which a test may answer.
	GUI thread only.
*/
class HyrMaterialEditWidget : public QWidget {
	Q_OBJECT
public:
	/*! Builds the form with the fixed item lists of every selector; holds an empty material. */
	explicit HyrMaterialEditWidget(QWidget * parent = nullptr);
	~HyrMaterialEditWidget() override;

	/*! The language of the multi-language inputs and of the current comment page, and the
		settings object (not owned). Must be called before the first material is shown. With
		"en" the English comment page goes for good. Dates are shown "dd.MM.yyyy" for "de",
		"MM/dd/yyyy" otherwise.
	*/
	void setLanguage(const std::string & langId, HyrSettings * settings);

	/*! Makes the widget show and edit a copy of the material: the base parameters that the
		functions determine are derived where the material lacks them, every input is filled and
		every function section set up, the material is checked (Check button colour), the ratios
		of AW to the liquid transport coefficients are computed anew and the identification tab
		is shown.
	*/
	void setMaterial(const MM::Material & material);
	/*! The working copy. Its identification reflects the inputs only after updateMaterial(). */
	const MM::Material & material() const { return m_material; }

	/*! Fills every input from the working copy and remembers what each input shows. */
	void updateEditWidgets();
	/*! Writes the identification inputs back into the working copy: only those whose input no
		longer shows what it was loaded with (or stored with the last call); the others leave
		their fields exactly as read. What the inputs show then counts as stored, so that an
		input changed back after a call is written back as well.
	*/
	void updateMaterial();

	/*! Sets up every function section for the function kinds of the working copy (evaluated on
		a prepared scratch copy): thermal transport, thermal storage, moisture storage, vapour
		transport, liquid transport, Kirchhoff potential, air transport, ice calculation.
	*/
	void setupFunctionSections();
	/*! Derives the base parameters LAMBDA, KLEFF, DLEFF, MEW, KG and THETA_EFF from the
		functions of direction u where the working copy does not set them; a function with points
		that is not valid derives nothing. Values of 0 or below are dropped. Never throws.
	*/
	void deriveBaseParameters();
	/*! The caption of the first function tab whose section holds values that could not be
		written (x not strictly increasing); empty when every section is written.
	*/
	QString invalidFunctionTab() const;

	/*! Applies a value typed into the basic-parameter table (base SI unit) to the parameter
		'index' of 'group' (0 storage, 1 transport, 2 mechanical); a value below -9998 removes
		it. The dependent functions and parameters follow after asking (askUser: the user typed
		the value; false for the dependent changes this function makes itself). Rebuilds the
		table. Returns false when the change was refused, a dependent change or a scaling failed
		(the new value stays stored, the functions stay as they were), or the parameter is not
		one the table offers.
	*/
	bool changeBaseParameter(int group, int index, bool askUser, double value);

	/*! Switches every editing input (flags, selectors, texts, dates, numbers, database types,
		function sections) between editable and read-only. Call before setMaterial(): the
		basic-parameter table reads the mode when it is built.
	*/
	void setReadOnly(bool readOnly);

	/*! Checks the working copy for plausibility (the model set-up of the editor) and shows the
		result with showCheckResults(). Returns the highest severity: 0 none, 1 warning, 2
		potential error, 3 error.
	*/
	int checkMaterial(bool showReport);
	/*! Colours the Check button by the highest severity of the findings (none, blue, orange,
		red), shows the report dialog modally when asked for and redraws the capability strip.
		Returns the severity (0 to 3).
	*/
	int showCheckResults(const std::vector<MM::ErrorOrWarning> & results, bool showReport);

	/*! Draws the capability strip of the working copy (prepared on a scratch copy) at the
		label's current size: one bar per transport (heat, liquid water, vapour, air, salt,
		pollutant), each at a fixed place.
	*/
	void updateCapabilityPixmap();
	/*! Shows the image named by the image file input; a relative name is looked up beside the
		material file.
	*/
	void updateImagePreview();

	/*! Rebuilds the basic-parameter table from the working copy. */
	void updateBasicParameterTable();
	/*! Fills one row of the table (signals blocked). 'group' 0 storage, 1 transport, 2
		mechanical; 'index' the parameter within its group.
	*/
	void setBasicParameterRow(int group, int index, int row, bool editable);
	/*! Whether the parameter may be typed into, by the current states of the flag boxes. */
	bool isBasicParameterEditable(int group, int index) const;
	/*! Whether a set parameter may be removed by emptying its cell, by the function kinds of
		the last prepared scratch copy and the stored flags; false for a parameter not set.
	*/
	bool isBasicParameterRemovable(int group, int index) const;
	/*! The stored value (base SI unit) of a set parameter; -1 when it is not set or the group
		or index does not exist.
	*/
	double basicParameterValue(int group, int index) const;

	/*! AW / sqrt(KLEFF) of the loaded material; -1 when one of the two is not set. */
	double awKleffRatio() const { return m_awKleffRatio; }
	/*! AW / sqrt(DLEFF) of the loaded material; -1 when one of the two is not set. */
	double awDleffRatio() const { return m_awDleffRatio; }

	/*! Index of the first page of the tab widget whose widget has the object name; -1. */
	static int indexOfTab(QTabWidget * tabWidget, const QString & objectName);

protected:
	/*! Asks a question with the buttons Yes and No (no default button); true for Yes. */
	virtual bool askQuestion(const QString & title, const QString & text);
	/*! Shows a critical message box with an OK button. */
	virtual void showCritical(const QString & title, const QString & text);
	/*! Shows an information box with an OK button. */
	virtual void showInformation(const QString & title, const QString & text);
	/*! The settings' information box that the user may switch off for good; nothing without
		settings.
	*/
	virtual void showDoNotShowAgainMessage(const QString & dialogId, const QString & title, const QString & text);

private slots:
	/*! A function kind was chosen: the section of the selector shows it. */
	void on_comboBoxThermalTransportType_currentIndexChanged(int index);
	void on_comboBoxMoistureStorageType_currentIndexChanged(int index);
	void on_comboBoxVaporTransportType_currentIndexChanged(int index);
	void on_comboBoxLiquidTransportType_currentIndexChanged(int index);
	void on_comboBoxAirTransportType_currentIndexChanged(int index);
	void on_comboBoxIceCalculationType_currentIndexChanged(int index);
	/*! No u(T) model: the thermal storage section is hidden; otherwise it shows u(T). */
	void on_radioButtonThermalStorageNoModel_toggled(bool checked);
	/*! An edited liquid transport function changes the Kirchhoff potential. */
	void onMaterialFunctionChanged(HyrMaterialChartTableWidget::MaterialFunctionType function);

	void onModelRemoved(HyrMaterialChartTableWidget::MaterialFunctionType function);
	void onModelCreated(HyrMaterialChartTableWidget::MaterialFunctionType function);
	void on_checkBoxShowAllBasicParameter_toggled(bool checked);
	/*! A flag box that changes the transport model was clicked: the flag word is taken from all
		nine boxes.
	*/
	void onCheckBoxFlags_clicked();
	void on_pushButtonCheck_clicked();
	/*! Trims the text of a value cell. */
	void on_tableWidgetBasicProperties_itemChanged(QTableWidgetItem * item);
	void on_lineEditMaterialImage_textChanged(const QString & text);

private:
	/*! A multi-language field and its input. */
	struct LanguageField {
		QtVela::LanguageStringEditWidget1 *						m_edit;
		KOR::MultiLanguageString MM::MaterialIdentification::*	m_field;
		/*! The input's value right after loading. */
		KOR::MultiLanguageString								m_loaded;
	};
	/*! A multi-language field shown and edited in one language by a plain text input. */
	struct PlainTextField {
		/*! The language edited. */
		enum Language {
			CurrentLanguage,
			English,		///< only while the English comment page exists
			ThirdLanguage
		};
		QPlainTextEdit *										m_edit;
		KOR::MultiLanguageString MM::MaterialIdentification::*	m_field;
		Language												m_page;
		/*! A missing text shows the English one (comments show no other language's text). */
		bool													m_fallbackToEnglish;
		/*! The input's text right after loading. */
		QString													m_loaded;
	};
	/*! A text field and its line input. */
	struct LineField {
		QLineEdit *									m_edit;
		std::string MM::MaterialIdentification::*	m_field;
		QString										m_loaded;
	};
	/*! A date text and its date input. */
	struct DateField {
		QDateEdit *									m_edit;
		std::string MM::MaterialIdentification::*	m_field;
		QDate										m_loaded;
	};

	/*! The bits of the checked flag boxes. */
	unsigned int flagsFromCheckBoxes() const;
	/*! After the flags or the functions changed: table, check, Kirchhoff potential section. */
	void modelSettingsChanged();
	/*! The language of a comment or plain text field: its own, else the current one. */
	const std::string & fieldLanguage(const PlainTextField & f) const;
	/*! Prepares a new scratch copy of the working copy for the function kinds. */
	void prepareScratchCopy();
	/*! Takes what the identification inputs show as their loaded (stored) state. */
	void rememberInputs();

	/*! Sets up the section of a selector with the kind of its entry 'index' (none for -1). */
	void setupSection(QComboBox * selector, HyrMaterialChartTableWidget * section, int index);
	/*! Makes the entry of the first of the kinds current and sets its section up, also when the
		entry was current already; the first entry when none of the kinds is offered.
	*/
	void selectSectionKind(QComboBox * selector, HyrMaterialChartTableWidget * section,
						   std::initializer_list<HyrMaterialChartTableWidget::MaterialFunctionType> kinds);

	/*! One scaling of a base-parameter change: the error title and the change of the copy. */
	struct ScalingStep {
		QString								m_errorTitle;
		std::function<void(MM::Material &)>	m_scale;
	};
	/*! Runs the steps on a copy of the working copy and takes the copy over when all succeeded;
		otherwise shows the failed step's title with the error text and returns false (the
		working copy is unchanged).
	*/
	bool scaleOnCopy(const std::vector<ScalingStep> & steps);
	/*! The steps of changeBaseParameter() without the final table rebuild. */
	bool applyBaseParameterChange(int group, int index, bool askUser, double value);
	/*! A changed porosity, the effective saturation, AW, MEW, SD, KLEFF or DLEFF, KG (stored
		already, except the porosity, which may be refused).
	*/
	bool changePorosity(double value, bool askUser);
	bool changeEffectiveSaturation(double value, bool askUser);
	bool changeWaterUptake(bool askUser);
	bool changeVaporResistance(double oldValue, double value);
	bool changeSdValue(double oldValue, double value);
	bool changeLiquidCoefficient(int index, double value, bool askUser);
	bool changeAirPermeability(double value);
	/*! The information that a change of LAMBDA scales no function. */
	void showLambdaInformation();

	/*! The form. Owned. */
	Ui::HyrMaterialEditWidget *				m_ui;
	/*! The working copy. */
	MM::Material							m_material;
	/*! Language of the multi-language inputs; "en" until setLanguage(). */
	std::string								m_currentLanguage;
	/*! Language of the third comment page; "it". */
	std::string								m_thirdLanguage;
	/*! AW / sqrt(KLEFF) and AW / sqrt(DLEFF) of the loaded material, -1 when not given. */
	double									m_awKleffRatio;
	double									m_awDleffRatio;
	/*! The application settings; not owned, set by setLanguage(). */
	HyrSettings *							m_settings;
	/*! The inputs may not be changed. */
	bool									m_readOnly;
	/*! The last scratch copy prepared for the function kinds (removability); null before the
		first table.
	*/
	std::unique_ptr<HyrPreparedMaterial>	m_prepared;

	/*! The inputs of the field map with what they showed after loading. */
	std::vector<LanguageField>				m_languageFields;
	std::vector<PlainTextField>				m_plainTextFields;
	std::vector<LineField>					m_lineFields;
	std::vector<DateField>					m_dateFields;
	/*! The nine flag boxes with their bits. */
	std::vector<std::pair<QCheckBox *, unsigned int> >	m_flagBoxes;
	/*! What the other inputs showed after loading. */
	unsigned int							m_loadedFlagBoxes;
	unsigned int							m_loadedFlags;
	int										m_loadedCategoryIndex;
	QString									m_loadedImage;
	int										m_loadedDeprecatedState;
	int										m_loadedAquisitionID;
	int										m_loadedQualityFlags;
	int										m_loadedSamplingMethodIndex;
	int										m_loadedFrostDamageCheckIndex;
	int										m_loadedHatchingIndex;
	std::vector<bool>						m_loadedDBTypes;
};

/*! Multiplies the x values (scaleX) or the y values of the spline by newValue / r, r being the
	first (useFirst) or the last of those values, so that this value becomes newValue; the other
	values stay and the spline is rebuilt. A spline without points stays as it is. Throws
	KOR::Exception "Cannot scale spline function if scaling value is 0" ("[ScaleSplineFnc]") when
	|r| is at most KOR::NEAR_ZERO times the largest magnitude of the scaled values (r = 0 for
	every vector; tiny values such as air permeabilities scale), and the spline's error when the
	scaled values do not form a spline.
*/
void ScaleSplineFnc(KOR::LinearSpline & spline, bool scaleX, bool useFirst, double newValue);

#endif // HyrMaterialEditWidgetH
