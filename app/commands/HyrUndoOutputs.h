#ifndef HyrUndoOutputsH
#define HyrUndoOutputsH

#include <KOR_Flag.h>
#include <KOR_Parameter.h>
#include <KOR_Unit.h>

#include "HyrUndoCommandBase.h"

/*! Sets the general output settings: the flag "BinaryFormat", the output time unit, the
	parameter "MaximumHygricRH" and the value of "AsciiPrecision" (its name stays in the
	project). The output grids, the output files, "ThermalExpansionTRef" and
	"HygricExpansionRHRef" are not touched.

	undo() and redo() exchange the four values with the project's one by one and announce
	HYR_MODIFICATION_OUTPUT_SETTINGS with data 0.
*/
class HyrUndoOutputs : public HyrUndoCommandBase {
public:
	/*! Keeps copies of the four values (the model options page passes the one changed value
		and the project's current values for the others); 'text' becomes the command text
		unchanged.
	*/
	HyrUndoOutputs(const QString & text, const KOR::Flag & binaryFormat, const KOR::Unit & timeUnit,
				   const KOR::Parameter & maximumHygricRH, int asciiPrecision);
	~HyrUndoOutputs() override;

	void undo() override;
	void redo() override;

private:
	/*! Counterpart of m_outputs.m_binaryFormat. */
	KOR::Flag		m_binaryFormat;
	/*! Counterpart of m_outputs.m_timeUnit. */
	KOR::Unit		m_timeUnit;
	/*! Counterpart of m_outputs.m_para[P_MAXIMUM_HYGRIC_RH]. */
	KOR::Parameter	m_maximumHygricRH;
	/*! Counterpart of the value of m_outputs.m_intPara[IP_ASCII_PRECISION]. */
	int				m_asciiPrecision;
};

#endif // HyrUndoOutputsH
