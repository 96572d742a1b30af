#pragma once
// Puts the record dialogs behind the Select and Edit menu commands of the application.

class CKivraApp;

void InstallRecordDialogs(CKivraApp& app);
