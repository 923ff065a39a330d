// The lookups of the label screen (the invoice of a loose label, the shipment document of the
// document mode), the party detail, the document's item and volume grids, its invoice volume and
// 52S labels and the template buttons.

#include "DEREC_FRMETIQUETA_DEREC.h"

#include "etiquetas.h"

#include "services/razao_social.h"

#include "core/consultas.h"
#include "core/sessao.h"

#include "platform/globais.h"
#include "platform/impressao.h"

#include <limits>

using namespace plataforma;
using namespace plataforma::ui;

namespace receiving {

// Routes the search by the state text in LBLPROCESSO: "SEL" runs the document lookup and "SEL_NF"
// the invoice lookup of a loose label. In another state nothing is read. Neither lookup has a trap
// of its own, so both rely on this one.
void DEREC_FRMETIQUETA_DEREC::MOSTRAR_DADOS()
{
    trap("D-0268-00012", "MOSTRAR_DADOS", [this] {
        if (LBLPROCESSO->text() == QLatin1String("SEL")) buscarDocumento();
        else if (LBLPROCESSO->text() == QLatin1String("SEL_NF")) buscarNotaAvulsa();
    });
}

void DEREC_FRMETIQUETA_DEREC::buscarNotaAvulsa()
{
    const auto numero = NUMERO_NOTA(TXTNR_DF->text());
    // Party type and code narrow the search. A label that yields no number in range counts as 0
    // here, so an empty party still reaches the lookup.
    const long long IDtRS = NUMERO_DIGITADO(LBLIDtRS->text(), 0, 32767).value_or(0);
    const long long CRS = NUMERO_DIGITADO(LBLCRS->text(), 0, std::numeric_limits<std::int32_t>::max()).value_or(0);
    // Without a readable invoice number the lookup is skipped, and the user gets the same message
    // as for an invoice that was not found.
    const auto nota = numero ? BUSCAR_NOTA_AVULSA(*numero, IDtRS, CRS) : std::nullopt;
    if (!nota) {
        mensagem(
            QStringLiteral("O SISTEMA NÃO LOCALIZOU OS DADOS DO ARQUIVO COM OS PARAMETROS INFORMADO ,POR FAVOR "
                           "INFORME AO SUPERVISOR DE SISTEMA A FALHA OCORRIDA"));
        return;
    }
    // A null carrier code empties both the code and the name, so the carrier of an invoice found
    // earlier does not stay beside the new one.
    if (nota->cTP.ehNulo()) {
        LBLcTP->clear();
        TXTTRANSPORTADORA->setTextValue(QString());
    } else {
        LBLcTP->setText(nota->cTP.texto());
        TXTTRANSPORTADORA->setTextValue(nota->TRANSPORTADORA.texto());
    }
    TXTQTDEVOL->setTextValue(nota->QTD_VOL.texto());
    // The party labels were the input of this search and now take the party of the invoice found.
    // The name lookup below reads them back, so they must be filled first.
    LBLIDtRS->setText(nota->IDtRS.texto());
    LBLCRS->setText(nota->CRS.texto());
    LBLCMZ->setText(nota->CMZ.texto());
    // a document without party type or code names no party
    const auto tipo = NUMERO_DIGITADO(LBLIDtRS->text(), 0, 32767);
    // Unlike the search above, a missing number is not turned into 0 here: unless both type and
    // code are readable, the fixed "not found" text is shown and no name is looked up.
    const auto codigo = NUMERO_DIGITADO(LBLCRS->text(), 0, std::numeric_limits<std::int32_t>::max());
    TXTRAZAOSOCIAL->setTextValue(tipo && codigo ? services::BUSCAR_RAZAO_SOCIAL(*tipo, *codigo)
                                                : QStringLiteral("NÃO LOCALIZADO NO CADASTRO DE RAZAO"));
}

void DEREC_FRMETIQUETA_DEREC::buscarDocumento()
{
    // Read before the document because CARREGAR_GRIDPEDIDO, called at the end, passes it on to the
    // item grid.
    CRT_EMITENTE = QString::number(core::BUSCAR_CONFIGURACAO_NUMERO(QStringLiteral("confmrd_fiscal"),
                                                                    QStringLiteral("cRT"), core::SESSAO().crss()));
    const auto numero = NUMERO_DIGITADO(LBLNR_FISCAL->text(), 0, std::numeric_limits<std::int32_t>::max());
    const auto doc = numero ? BUSCAR_DOCUMENTO_ETIQUETA(*numero) : std::nullopt;
    // An unreadable number or an unknown document ends the lookup silently, before the first label
    // is changed.
    if (!doc) return;
    // nothing of a document shown before stays: its item situation, and its party's 52S flag,
    // which chooses the labels
    LBLCCSP->clear();
    LBLSITITEM->clear();
    LBLIBM->clear();
    LBLIDtRMX->setText(doc->IDtRMX);
    LBLMDF->setText(doc->mDF);
    LBLIDmDF->setText(doc->IDmDF);
    LBLNR_DF->setText(doc->NR_DF);
    LBLDT_DF->setText(doc->DT_DF);
    LBLTpNf->setText(doc->tpNF);
    LBLIDtransp->setText(doc->IDtransp);
    LBLMODFRETE->setText(doc->ModFrete);
    LBLcFRETE->setText(doc->cFRETE);
    LBLcTP->setText(doc->cTP);
    LBLTRANSPORTADORA->setText(doc->TRANSPORTADORA);
    LBLIDtCTRLS->setText(doc->IDtCTRLS);
    LBLTIPO_CTRLS->setText(doc->TIPO_CTRLS);
    LBLTTCM->setText(doc->TTCM);
    LBLTIPO_COLETA->setText(doc->TIPO_COLETA);
    LBLNR_FISCAL->setText(doc->NR_FISCAL);
    LBLRMX->setText(doc->RMX);
    LBLCNOP->setText(doc->CNOP);
    LBLPRNF->setText(doc->PRNF);
    LBLTIPO_PRENOTA->setText(doc->NOME_PRENOTA);
    LBLIDtRS->setText(doc->IDtRS);
    LBLCRS->setText(doc->CRS);
    LBLCMZ->setText(doc->CMZ);
    LBLTIPORAZAO->setText(doc->TIPO_RS);
    LBLMODELO_FISCAL->setText(doc->MODELO_FISCAL);
    LBLNATUREZA_OPERACAO->setText(doc->NATUREZA_OPERACAO);
    LBLMODALIDADE_FRETE->setText(doc->MODALIDADE_FRETE);
    LBLNOME_FRETE->setText(doc->NOME_FRETE);
    LBLDATA_EMISSAO->setText(doc->DATA_EMISSAO);
    LBLHORA_EMISSAO->setText(doc->HORA_EMISSAO);
    // The value in force is passed in together with the document's type and may come back as the
    // result. It must be settled before the volume grid is built, since layout, rows and the code
    // on the label depend on it.
    VOLUME_POR_NOTA = VOLUME_POR_NOTA_DO_TIPO(doc->IDtEMB, VOLUME_POR_NOTA);
    TIPO_SAIDA = TIPO_SAIDA_DA_PRENOTA(doc->PRNF);
    // Without an item both labels keep the empty text set above. The situation is then not "OK",
    // so a party with the 52S flag gets no volume label from IMPRESSAO_ETIQUETA.
    if (doc->comItem) {
        LBLCCSP->setText(doc->CCSP);
        LBLSITITEM->setText(doc->SIT_ITEM);
    }
    // The order matters. The party detail reads the type and code set above, and the item grid
    // must come before the volume grid because its layout sets CONTADOR_ITEM to 0, the counter the
    // volume load then receives.
    MOSTRAR_RAZAO();
    CARREGAR_GRIDPEDIDO();
    CARREGAR_GRIDESPECIEVOL();
}

// Fills the party fields from the type and code in the hidden labels. With no party found it
// returns before touching a field, so LBLIBM keeps the empty text buscarDocumento gave it and the
// volumes take the ordinary invoice label.
void DEREC_FRMETIQUETA_DEREC::MOSTRAR_RAZAO()
{
    trap("D-0268-00041", "MOSTRAR_RAZAO", [this] {
        const auto parte = BUSCAR_DETALHE_PARTE(LBLIDtRS->text(), LBLCRS->text());
        if (!parte) {
            mensagem(QStringLiteral("NAO HA DADOS NA TABELA !"));
            return;
        }
        const registers::DetalheRazao& d = parte->razao;
        LBLTIPORAZAO->show();
        // A party without a type leaves the type text that buscarDocumento took from the document.
        if (d.temTipo) LBLTIPORAZAO->setText(d.tipo);
        LBLRAZAOSOCIAL->setText(d.nome);
        LBLENDERECO->setText(d.endereco);
        LBLNUMERO->setText(d.numero);
        LBLCOMPLEMENTO->setText(d.complemento);
        LBLBAIRRO->setText(d.bairro);
        LBLCIDADE->setText(d.cidade);
        LBLTELEFONE->setText(d.telefone);
        LBLUF_Dest->setText(d.uf);
        LBLemail->setText(d.email);
        LBLddd->setText(d.ddd);
        LBLCEP->setText(d.cep);
        LBLCLASSE->setText(d.classe.ehNulo() ? QString() : d.classe.texto());
        LBLCONTATO_PRINCIPAL->setText(d.contato);
        // This flag decides the printing later: "S" selects the 52S label, and other text selects
        // the invoice volume label.
        LBLIBM->setText(parte->IBM);
        // the document labels by class: none without one, kept for a class other than J and F
        const QString classe = d.classe.textoBruto();
        if (d.classe.ehNulo()) {
            LBLIERG->hide();
            LBLCNPJCPF->hide();
        } else if (classe == QLatin1String("F") || classe == QLatin1String("J")) {
            LBLIERG->show();
            LBLCNPJCPF->show();
            LBLIERG->setText(d.ieRg);
            LBLCNPJCPF->setText(d.cnpjCpf);
        }
    });
}

void DEREC_FRMETIQUETA_DEREC::AJUSTAR_GRIDPEDIDO()
{
    trap("D-0268-00034", "AJUSTAR_GRIDPEDIDO", [this] {
        CONTADOR_ITEM = 0;
        AJUSTAR_GRADE_PEDIDO_ETIQUETA(*GRIDPEDIDO);
    });
}

void DEREC_FRMETIQUETA_DEREC::CARREGAR_GRIDPEDIDO()
{
    trap("D-0268-00035", "CARREGAR_GRIDPEDIDO", [this] {
        AJUSTAR_GRIDPEDIDO();
        CARREGAR_GRADE_PEDIDO_ETIQUETA(*GRIDPEDIDO, LBLRMX->text(), CRT_EMITENTE);
        GRIDPEDIDO->setCol(0);
    });
}

void DEREC_FRMETIQUETA_DEREC::AJUSTAR_GRIDESPECIEVOL()
{
    trap("D-0268-00036", "AJUSTAR_GRIDESPECIEVOL",
         [this] { AJUSTAR_GRADE_VOLUMES_ETIQUETA(*GRIDESPECIEVOL, VOLUME_POR_NOTA); });
}

void DEREC_FRMETIQUETA_DEREC::CARREGAR_GRIDESPECIEVOL()
{
    trap("D-0268-00037", "CARREGAR_GRIDESPECIEVOL", [this] {
        AJUSTAR_GRIDESPECIEVOL();
        // The vector is replaced together with the grid rows, so printing never works on the
        // volumes of an earlier document once a new load is done.
        volumes_ = CARREGAR_GRADE_VOLUMES_ETIQUETA(*GRIDESPECIEVOL, VOLUME_POR_NOTA, LBLIDtransp->text(),
                                                   LBLRMX->text(), LBLIDtRMX->text(), CONTADOR_ITEM);
        if (!volumes_.empty()) GRIDESPECIEVOL->setEnabled(true);
        GRIDESPECIEVOL->setCol(0);
    });
}

void DEREC_FRMETIQUETA_DEREC::BTETQNOTAFISCAL_Click()
{
    trap("D-0268-00002", "BTETQNOTAFISCAL_Click", [this] {
        tomarImpressora();
        IMPRESSAO_ETIQUETA();
    });
}

// Prints one label per entry of volumes_, not per grid row the user selected. The batch object
// lives until the loop ends, so the labels of one click are printed within its lifetime.
void DEREC_FRMETIQUETA_DEREC::IMPRESSAO_ETIQUETA()
{
    trap("D-0268-00038", "IMPRESSAO_ETIQUETA", [this] {
        impressao::LoteImpressao lote;
        // The global counter starts at 1 and tells the print methods which volume is meant. With
        // three volumes it takes 1, 2 and 3, which read entries 0, 1 and 2, and stands at 4
        // afterwards.
        for (G_CONTADOR = 1; G_CONTADOR <= static_cast<long long>(volumes_.size()); ++G_CONTADOR) {
            // A flag of "S" with a situation other than "OK" prints nothing for the volume.
            if (LBLIBM->text() != QLatin1String("S")) IMPRIMIR_ETIQUETA_NF();
            else if (LBLSITITEM->text() == QLatin1String("OK")) IMPRIMIR_ETIQUETA_IBM_52S_NF();
        }
    });
}

void DEREC_FRMETIQUETA_DEREC::IMPRIMIR_ETIQUETA_NF()
{
    trap("D-0268-00039", "IMPRIMIR_ETIQUETA_NF", [this] {
        // Depends on G_CONTADOR being set by the loop in IMPRESSAO_ETIQUETA. With a value outside
        // 1 to the number of volumes, at() throws instead of reading past the vector.
        const VolumeEtiqueta& v = volumes_.at(static_cast<size_t>(G_CONTADOR - 1));
        EtiquetaNota e;
        e.RAZAO_SOCIAL = LBLRAZAOSOCIAL->text();
        e.CODIGO = CODIGO_ETIQUETA_NF(LBLNR_FISCAL->text(), LBLNR_DF->text(), VOLUME_POR_NOTA, v.COLUNA0, v.VOL_TOTAL,
                                      v.VOL_NF);
        e.TRANSPORTADORA = LBLTRANSPORTADORA->text();
        e.NR_DF = LBLNR_DF->text();
        e.VOL_NF = v.VOL_NF;
        e.VOL_TOTAL = v.VOL_TOTAL;
        e.DT_DF = LBLDT_DF->text();
        // The namespace is needed: inside the class the plain name finds this method, which takes
        // no argument, and hides the function that prints the label.
        receiving::IMPRIMIR_ETIQUETA_NF(e);
    });
}

void DEREC_FRMETIQUETA_DEREC::IMPRIMIR_ETIQUETA_IBM_52S_NF()
{
    trap("D-0268-00040", "IMPRIMIR_ETIQUETA_IBM_52S_NF",
         [this] { IMPRIMIR_ETIQUETA_IBM_52S(TEXTO_52S(volumes_.at(static_cast<size_t>(G_CONTADOR - 1)).OS_UTIL)); });
}

void DEREC_FRMETIQUETA_DEREC::BTIBM_Click()
{
    trap("D-0268-00007", "btibm_Click", [this] {
        // The first argument is false here and true in BTIBMNF_Click. The exit type and the item
        // situation come from the last document lookup, and an empty template name means nothing
        // is printed.
        const QString modelo = MODELO_ETIQUETA_IBM(false, TIPO_SAIDA, LBLSITITEM->text(), QString());
        if (!modelo.isEmpty()) IMPRIMIR_MODELO_ETIQUETA(modelo);
    });
}

void DEREC_FRMETIQUETA_DEREC::BTIBMNF_Click()
{
    trap("D-0268-00008", "BTIBMNF_Click", [this] {
        // no label of the screen carries the item's repair status: the divided template is not chosen
        const QString modelo = MODELO_ETIQUETA_IBM(true, TIPO_SAIDA, LBLSITITEM->text(), QString());
        if (!modelo.isEmpty()) IMPRIMIR_MODELO_ETIQUETA(modelo);
    });
}

}  // namespace receiving
