#pragma once
// Placeholder: the database layer is being written.
namespace ado { class Connection; }
