/*
 * Declares a function taking a Recordset by value, so its callers need the complete type.
 */
#pragma once
#include "platform/globais.h"

int sondaContarLinhas(plataforma::db::Recordset rs);
