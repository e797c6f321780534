#ifndef HyrFMUModelDescriptionH
#define HyrFMUModelDescriptionH

#include <vector>

#include <QString>

#include "FMUVariable.h"

class QDateTime;

/*! The model description ("modelDescription.xml") of an exported FMU, filled in from the
	program's template (":/fmu/modelDescription.xml.template", FMI 2.0 co-simulation).

	The template holds the placeholders "${MODELNAME}", "${HYGRION_VERSION}", "${DATETIME}",
	"${SIMDURATION}", "${UNIT_DEFINITIONS}", "${MODELVARIABLES}" and "${MODEL_STRUCTURE_OUTPUTS}".
	They are replaced in one pass through the template: inserted text is never searched for
	placeholders again, so a variable named "${UNIT_DEFINITIONS}" stays as it is. Any other "${...}"
	is kept. Values inserted into attributes are written as attribute text (&, <, >, " and the
	white-space characters tab, line feed and carriage return as references).

	Variables: index i (from 1) in list order, value reference 100 + i (42 is the fixed parameter
	"ResultsRootDir"). An input is continuous with its start value (FMUVariable::m_startValue);
	an output is calculated and has no start value. A variable without unit has no unit
	attribute. Every unit used is defined once in UnitDefinitions, in the order of first use;
	without any unit the element is left out. The outputs are listed by index in ModelStructure's
	Outputs with dependencies="" (the library computes an output at the end of a step: it depends
	on no input of the same instant) and again in InitialUnknowns (every calculated output is an
	initial unknown, which follows the inputs of the initialisation); without outputs both are
	left out, since FMI requires at least one Unknown in each. Numbers (the stop time, the start
	values) are written with the digits that read back as the same double (numberText()).
*/
class HyrFMUModelDescription {
public:
	/*! What the template is filled with. */
	struct Content {
		/*! The model name, at the same time the model identifier. */
		QString						m_modelName;
		/*! The program version. */
		QString						m_version;
		/*! Date and time of generation as xs:dateTime text (see dateTimeText()). */
		QString						m_dateTime;
		/*! The default experiment's stop time in seconds: the duration of the project's
			simulation period (FMU time 0 is its start).
		*/
		double						m_stopTime = 0;
		std::vector<FMUVariable>	m_variables;
	};

	/*! The model description: the template with every placeholder replaced. */
	static QString fillTemplate(const QString & templateText, const Content & content);

	/*! A number as printf's %g writes it, with 6 significant digits or as many more (up to 17)
		as it takes to read back as the same double: an exponent of at least two digits
		("3.1536e+07"), "31536001" with 8 digits, in the "C" locale.
	*/
	static QString numberText(double value);
	/*! Local date and time in ISO 8601 extended form, without fractional seconds and zone
		("2024-05-06T09:00:00").
	*/
	static QString dateTimeText(const QDateTime & dateTime);
	/*! The text as XML attribute value (without the quotation marks). */
	static QString attributeText(const QString & text);
};

#endif // HyrFMUModelDescriptionH
