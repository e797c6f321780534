#ifndef HyrIntValidatorH
#define HyrIntValidatorH

#include <QIntValidator>

/*! An integer validator that also accepts a blank input (nothing but white space) while empty
	input is allowed, which it is after construction. Range and all other answers are
	QIntValidator's.
*/
class HyrIntValidator : public QIntValidator {
	Q_OBJECT
public:
	explicit HyrIntValidator(QObject * parent = nullptr);

	/*! Whether a blank input is Acceptable. */
	void setEmptyAllowed(bool emptyAllowed) { m_emptyAllowed = emptyAllowed; }

	State validate(QString & input, int & position) const override;

private:
	bool	m_emptyAllowed;
};

#endif // HyrIntValidatorH
