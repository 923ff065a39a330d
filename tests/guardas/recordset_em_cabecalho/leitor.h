/*
 * Declares a reader that hands its rows back as a Recordset, not as structs.
 */
#pragma once
#include "platform/globais.h"

plataforma::db::Recordset LER_SONDA(long long chave);
