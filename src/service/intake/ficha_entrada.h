#pragma once
// The goods-in ticket's procedures: the read of a received unit's order with its ticket, the
// duplicate-serial check, the accessory checklist of each product class, the checks of the
// customer's labels, the save of the ticket (order serials, return-note items, ticket and the
// customer-specific ticket) and the product photos. Each procedure that reads or writes opens the
// "MERIDANO" connection and closes and releases it before it returns; every value is bound.

#include "service/comum/cabecalho.h"
#include "platform/valor.h"

#include <QString>

#include <array>
#include <optional>
#include <vector>

namespace service::ficha {

// --- the order shown

// The order with its ticket as the ticket screen shows it (nothing for Null).
struct OsFicha : CabecalhoOs {
    using Texto = std::optional<QString>;
    Texto NR_DF, HR_EM, USUARIO_OS, CLPROD, CDEF, SIT_REG_OS;
    Texto CCSP, SITPROD, SITOS, SPS, STATUS_MERIDANO;
    // the ticket and its customer-specific row
    Texto CDI_TIPO, CDI_REF, CDI_FIL, CDI_MATR, DEFEITO_IBM, OBS_FENTRADA, IBM_52S, FILIAL_CLI, CLIENTE_CLI,
        OBS_DEFMENCIONADO, CDI_RECPCAO, CDI_DIVID, TDM, TP_SERV, NOME_DEFEITO, BOD, LCD;
    QString DT_DF, DT_EM;            // "dd/mm/yyyy", empty without a date
    std::optional<QString> DT_PASV;  // "dd/mm/yyyy"; nothing for Null
    long long DIAS_DESDE_NF = 0;     // whole days from DT_DF to today (0 without a date)
};
// The order with its ticket as a record (one statement: where a join gives several rows, live
// rows first, then the lowest keys); nothing when there is no such order.
std::optional<OsFicha> LER_OS_FICHA_ENTRADA(long long NR_OS);

// An open order (SIT_REG 'E', position below 600) whose unit carries SERIE: its NR_OS and
// CTRL_INTERNO (the lowest order); nothing when there is none.
struct OsMesmaSerie {
    plataforma::Valor NR_OS;
    plataforma::Valor CTRL_INTERNO;
};
std::optional<OsMesmaSerie> BUSCAR_OS_MESMA_SERIE(const QString& SERIE);

// --- the accessory checklist

inline constexpr int LINHAS_CHECKLIST = 8;

// The layout of the checklist of a product class code, compared as exact text.
struct LayoutChecklist {
    std::optional<QString> titulo;  // nothing: the title stays as it was
    std::vector<QString> legendas;  // the captions of the lines shown, from line 1
};
LayoutChecklist LAYOUT_CHECKLIST(const QString& CLASSE);

// The first required line (1 to 8) of the class whose answer is empty, with its message; nothing
// when every required line is answered ("NÃO" is an answer) or the class requires none.
struct FaltaChecklist {
    int linha;
    QString mensagem;
};
std::optional<FaltaChecklist> CONSISTIR_CHECKLIST(const QString& CLASSE,
                                                  const std::array<QString, LINHAS_CHECKLIST>& respostas);

// --- the customer's labels

// The variant of the 52S label check that the option chosen asks for.
enum class Variante52S { PARTNUMBER_NOTA, OUTRO_FORNECEDOR, PADRAO };
struct Verificacao52S {
    QString PN;                       // characters 4 to 10: the customer part number
    std::optional<QString> mensagem;  // the refusal
    bool esvaziar = false;            // the refused text is emptied
};
Verificacao52S VERIFICAR_ETIQUETA_52S(const QString& ETIQUETA, Variante52S variante);

// The yellow label's fields in the order they are checked (REF, FIL, MATRICULA, DEFEITO): the
// index of the first empty one with its message; nothing when all four hold text.
struct FaltaEtiqueta {
    int campo;
    QString mensagem;
};
std::optional<FaltaEtiqueta> CONSISTIR_ETIQUETA_AMARELA(const std::array<QString, 4>& campos);

// --- the save

// What the ticket holds when it is saved (texts as shown; a service date as "dd/mm/yyyy" or the
// blank mask).
struct FichaEntrada {
    QString NR_OS;
    QString RMR;
    QString SERIE;
    QString SERIAL_CLIENTE;
    QString OBS_FENTRADA;
    QString TP_SERV;
    QString DT_PASV;
    QString OBS_DEFMENCIONADO;
    QString CDEF;
    QString CRS;  // customer 43 keeps its branch and client on the ticket
    QString FILIAL_CLI;
    QString CLIENTE_CLI;
};

struct FichaEntradaIbm {
    QString IBM_52S;
    bool boa = false;  // "Boa" chosen: CDI_TIPO 'BOA', else 'RUIM'
    QString CDI_REF;
    QString CDI_FIL;
    QString CDI_MATR;
    bool recebidaComDefeito = false;
    bool divergente = false;
    QString DEFEITO_IBM;
    QString BOD;  // "____/__" when blank
    QString LCD;
};

// The unit's serial and the customer's serial on the live order, each only when one is typed.
void GRAVAR_OS(const FichaEntrada& f);
// The unit's serial on the order's live return-note items, only when one is typed.
void GRAVAR_FISCAL_LFRELRETORNO(const FichaEntrada& f);
// The order's live ticket rewritten, or a new one (its key the insert's) with what was typed,
// looked for with the order's row locked; answers the ticket's number.
long long GRAVAR_OS_FICHAENTRADA(const FichaEntrada& f);
// The ticket's live customer-specific row rewritten, or a new one.
void GRAVAR_OS_FICHAENTRADA_IBM(long long NRFE, const FichaEntradaIbm& i);
// The screen runs the writers in this order in one unit of work; each joins it.

// The service date typed is a whole real date ("dd/mm/yyyy"), or the blank mask.
bool DATA_SERVICO_VALIDA(const QString& DT_PASV);

// --- the product photos

// A photo of the product below the installation's shared folder (the last line of the
// connection file): "FOTOS/PRODUTO/<FOTO>" and "FOTOS/PRODUTO/A/<FOTO>". A path is given only
// when the product has a photo name that stays inside its folder; `existe` tells whether the
// file is there.
struct FotoProduto {
    std::optional<QString> caminho;
    bool existe = false;
};
std::array<FotoProduto, 2> BUSCAR_FOTOS_PRODUTO(const QString& CODPROD);

}  // namespace service::ficha
