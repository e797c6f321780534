#ifndef HyrUndoLocationParameterH
#define HyrUndoLocationParameterH

#include <QCoreApplication>

#include <KOR_Flag.h>
#include <KOR_IntPara.h>
#include <KOR_Parameter.h>
#include <KOR_Path.h>

#include "HyrUndoCommandBase.h"

/*! Sets the location of the construction: six members of the project's m_init, the climate
	data file path, the flag "UseCustomLocation", "Latitude", "Longitude", "TimeZone" and
	"Albedo". The other members of m_init ("IsothermalTRef", "Height", "StartYear", the other
	flags, the solver settings, ...) are neither stored nor touched.

	undo() and redo() are one exchange of the six stored values with the project's (name, value
	and unit of each parameter) followed by HYR_MODIFICATION_LOCATION with data 0.
*/
class HyrUndoLocationParameter : public HyrUndoCommandBase {
	Q_DECLARE_TR_FUNCTIONS(HyrUndoLocationParameter)
public:
	/*! Keeps copies of the six values (the project properties view passes the one changed
		value and the project's current values for the others). Text "Climate location changed".
	*/
	HyrUndoLocationParameter(const KOR::Path & climateDataFilePath, const KOR::Flag & useCustomLocation,
							 const KOR::Parameter & latitude, const KOR::Parameter & longitude,
							 const KOR::IntPara & timeZone, const KOR::Parameter & albedo);
	~HyrUndoLocationParameter() override;

	void undo() override;
	void redo() override;

private:
	/*! Exchanges the six values with the project's and announces the change. */
	void exchange();

	/*! Counterpart of m_init.m_climateDataFilePath. */
	KOR::Path		m_climateDataFilePath;
	/*! Counterpart of m_init.m_flag[SF_USE_CUSTOM_LOCATION]. */
	KOR::Flag		m_useCustomLocation;
	/*! Counterpart of m_init.m_para[SP_LATITUDE]. */
	KOR::Parameter	m_latitude;
	/*! Counterpart of m_init.m_para[SP_LONGITUDE]. */
	KOR::Parameter	m_longitude;
	/*! Counterpart of m_init.m_intPara[SIP_TIME_ZONE]. */
	KOR::IntPara	m_timeZone;
	/*! Counterpart of m_init.m_para[SP_ALBEDO]. */
	KOR::Parameter	m_albedo;
};

#endif // HyrUndoLocationParameterH
