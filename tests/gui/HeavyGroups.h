#pragma once
// Heavy group estimates for tests that need the workers busy: every column or point of the range
// entry then costs a fraction of a second.

#include "document/KivraDoc.h"

inline void MakeHeavy(CKivraDoc& doc, int iSimulations)
{
    Conditions c = doc.GetBallistics().GetConditions();
    c.SetShotsPerGroup(100);
    c.SetGroupSimulations(iSimulations);
    c.SetDesiredGroupEnabled(true);
    doc.SetConditions(c, false);
    doc.SetModifiedFlag(false);
}

// How many graph points of an entry hold computed values.
inline int ComputedPoints(const IndependentVariable& entry)
{
    int n = 0;
    for (int i = 0; i < entry.GetGraphPoints(); ++i)
        n += entry.Point(i).IsComputed() ? 1 : 0;
    return n;
}
