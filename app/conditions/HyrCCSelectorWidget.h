#ifndef HyrCCSelectorWidgetH
#define HyrCCSelectorWidgetH

#include <map>
#include <string>

#include <QList>
#include <QMap>
#include <QString>
#include <QWidget>

#include <HYGRION_ClimateCond.h>
#include <HYGRION_FieldCond.h>

class QComboBox;
class QGridLayout;
class QPushButton;
class HyrClimateConditionEditDialog;

/*! The text without leading and trailing white space, as UTF-8. */
std::string trimmedStdString(const QString & text);

/*! Rows that name the climate drivers of a boundary or field condition: a label, an editable
	combo box and an "Edit..."/"Create new..." button per row.

	A climate-condition row is keyed by a quantity (HYGRION::ClimateCond::condition_t), an
	additional-climate row by an additional-climate type (HYGRION::FieldCond::additionalClimate_t)
	and works with the quantity that HYGRION::FieldCond::m_additionalClimateType maps it to.
	The combo box lists the placeholder, the project's climate conditions of the row's quantity,
	the location climate (for the quantities the location provides) and the climates the
	project's interfaces generate; a constant "<value> <unit>" is typed as free text.

	Reference texts: empty, a condition's name, "[current location]::<keyword>", an interface's
	generated name, or a constant. The owner fills each row from its condition (set...), checks
	every row before accepting (check...) and writes every row back (store...).

	- A location or interface entry counts only while the edit text equals the entry's own text;
	  text typed over it is checked and stored like any other text.
	- A constant of a climate-condition row is stored as the typed number with the fewest digits
	  that read back to the same value, one blank and the unit name ("20.0 C" gives "20 C",
	  "20.0000001 C" stays), with "." as decimal separator in every locale.
	- A row whose combo box the user did not change since it was filled stores the reference it
	  was given, byte for byte.

	The button edits the named condition or creates a new one of the row's quantity through the
	climate-condition dialog and an undo command, then emits climateConditionEdited() or
	additionalClimateConditionEdited() (after the push); the owner refills its rows.

	GUI thread only. Rows are added once and never removed.
*/
class HyrCCSelectorWidget : public QWidget {
	Q_OBJECT
public:
	explicit HyrCCSelectorWidget(QWidget * parent = nullptr);
	~HyrCCSelectorWidget() override;

	/*! Appends a climate-condition row; a non-empty 'label' replaces the quantity's description. */
	void addClimateConditionRow(HYGRION::ClimateCond::condition_t ccType, const QString & label = QString());
	/*! Appends an additional-climate row. */
	void addAdditionalClimateConditionRow(HYGRION::FieldCond::additionalClimate_t accType, const QString & label = QString());

	/*! Refills the row's combo box from the current project and selects the reference. */
	void setClimateConditionReference(HYGRION::ClimateCond::condition_t ccType, const std::string & reference);
	void setAdditionalClimateConditionReference(HYGRION::FieldCond::additionalClimate_t accType, const std::string & reference);

	/*! Writes the row's selection into 'reference'; a disabled row leaves it unchanged. */
	void storeClimateConditionReference(HYGRION::ClimateCond::condition_t ccType, std::string & reference) const;
	void storeAdditionalClimateConditionReference(HYGRION::FieldCond::additionalClimate_t accType, std::string & reference) const;

	/*! True when the row may be stored; otherwise a message box ("Invalid climate condition")
		has told the user why. A disabled row always passes.
	*/
	bool checkClimateConditionInput(HYGRION::ClimateCond::condition_t ccType);
	bool checkAdditionalClimateConditionInput(HYGRION::FieldCond::additionalClimate_t accType);

	void setClimateConditionEnabled(HYGRION::ClimateCond::condition_t ccType, bool enabled);
	void setAdditionalClimateConditionEnabled(HYGRION::FieldCond::additionalClimate_t accType, bool enabled);
	void setClimateConditionVisible(HYGRION::ClimateCond::condition_t ccType, bool visible);
	void setAdditionalClimateConditionVisible(HYGRION::FieldCond::additionalClimate_t accType, bool visible);

	/*! Sets text and enabled state of the button of the row of 'combo'. */
	void updateButtonText(QComboBox * combo);

	/*! The text of the placeholder entry, shared by all selectors. */
	static QString placeholderText() { return m_placeholderText; }

	/*! The quantities of the climate-condition rows, in the order they were added. */
	QList<int>								m_ccTypes;
	/*! The additional-climate types of the additional-climate rows, in the order they were added. */
	QList<int>								m_accTypes;

signals:
	void climateConditionEdited(int ccType, const QString & newName);
	void additionalClimateConditionEdited(int accType, const QString & newName);

public slots:
	void onComboBoxTextChanged(const QString & text);
	void onPushButtonPressed();

private:
	/*! What a row remembers of its last fill, for the round trip of unchanged rows. */
	struct FillState {
		std::string	m_reference;
		int			m_index = -1;
		QString		m_text;
	};

	void addRow(bool additional, int key, const QString & label);
	QComboBox * comboOfRow(int row) const;
	QComboBox * ccCombo(int ccType) const;
	QComboBox * accCombo(int accType) const;
	void fillRow(QComboBox * combo, HYGRION::ClimateCond::condition_t quantity, const std::string & reference);
	bool checkRow(QComboBox * combo, HYGRION::ClimateCond::condition_t quantity, bool ccRow);
	void storeRow(const QComboBox * combo, HYGRION::ClimateCond::condition_t quantity, bool ccRow,
				  std::string & reference) const;
	void setRowEnabled(int row, bool enabled);
	void setRowVisible(int row, bool visible);
	/*! The marker of the current entry when the edit text is that entry's own text, else 0. */
	static int activeMarker(const QComboBox * combo);
	void showError(QComboBox * combo, const QString & message, bool selectAndFocus);

	static QString							m_placeholderText;

	HyrClimateConditionEditDialog *			m_climateConditionEditDialog = nullptr;
	QGridLayout *							m_layout = nullptr;
	std::map<int, int>						m_ccRowIndexMap;
	std::map<int, int>						m_accRowIndexMap;
	QMap<QComboBox *, QPushButton *>		m_comboBoxButtonMap;
	QMap<const QComboBox *, FillState>		m_fillStates;
};

#endif // HyrCCSelectorWidgetH
