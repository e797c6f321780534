#ifndef HyrInputUtilsH
#define HyrInputUtilsH

#include <QString>

class QCheckBox;

namespace KOR {
class Flag;
class Parameter;
}

namespace QtVela {
class ValidatingLineEdit;
}

/*! Copy the state of an input widget into one element of a flag or parameter array of the
	project's data classes. The element is named by the keyword of its enumeration value
	('category' is the keyword category, such as "Init::defaultInitialCondition_t"; 'index' the
	enumeration value). Only the element at 'index' changes.
*/
namespace HyrInputUtils {

/*! A check box state equal to 'defaultState' clears the flag (empty name, false); any other
	state is stored under the keyword. The check box, the category and the array must not be
	null.
*/
void flagFromCheckBox(QCheckBox * checkBox, const char * category, int index, KOR::Flag * flags,
					  bool defaultState);

/*! Stores the line edit's last accepted number, given in the unit 'unitName', as parameter
	with the keyword as name and the unit as input/output unit (the value converted into the
	base unit). An unknown unit name or keyword throws KOR::Exception before anything changes.
	Called from the line edit's editingFinishedSuccessfully().
*/
void parameterFromLineEdit(QtVela::ValidatingLineEdit * lineEdit, const char * category, int index,
						   KOR::Parameter * parameters, const QString & unitName);

} // namespace HyrInputUtils

#endif // HyrInputUtilsH
