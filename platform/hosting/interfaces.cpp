/*
 * Looks up members in a control's type information, and checks a call's accessor and argument
 * count against it before a control runs it.
 */
#include "platform/hosting/interfaces.h"

namespace hosting {

const MemberInfo* TypeInfo::member(const QString& name) const {
  for (const MemberInfo& candidate : members)
    if (name.compare(QLatin1String(candidate.name), Qt::CaseInsensitive) == 0) return &candidate;
  return nullptr;
}

const MemberInfo* TypeInfo::member(std::int32_t dispid) const {
  for (const MemberInfo& candidate : members)
    if (candidate.dispid == dispid) return &candidate;
  return nullptr;
}

Status checkInvoke(const TypeInfo& info, std::int32_t dispid, Invoke kind,
                   const QVariantList& args) {
  const MemberInfo* member = info.member(dispid);
  // The kind is tested as a bit: accessors 6 (Get and Put) pass for either of those but not for
  // PutRef, 8.
  if (!member || !(member->accessors & kind)) return DISP_E_MEMBERNOTFOUND;
  const qsizetype expected = (kind == Put || kind == PutRef) ? 1 : 0;
  return args.size() == expected ? S_OK : DISP_E_BADPARAMCOUNT;
}

}  // namespace hosting
